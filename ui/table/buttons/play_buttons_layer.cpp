/*
 * Handles the play menu's taps in one switch on the button's tag, which ends in a request to the
 * game logic. Between hands it offers either Start alone or Continue with Change Table, depending
 * on how the last hand ended. A tap on any of those three hides them and checks the beans; if the
 * check fails, the answer to its message box decides what is offered again. One timer limits the
 * search for a table and another the wait after a finished hand, and both end in a layer event
 * that brings back Start alone.
 */
#include "ui/table/buttons/play_buttons_layer.h"

#include "platform/engine/actions/actions.h"
#include "platform/engine/nodes/sprite.h"
#include "ui/table/buttons/bean_check.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"

using namespace table_tag;

namespace {

constexpr int kButtonsZ = 1;

constexpr const char* kMatchTimer = "matchTimeOut";
constexpr float kMatchSeconds = 90;
constexpr const char* kWaitTimer = "waitTimeOut";
constexpr float kWaitSeconds = 200;

constexpr const char* kTimesTwo = "Animation_Text_X2.png";
constexpr const char* kTimesFive = "Animation_Text_X5.png";
constexpr engine::Point kFloatDistance{0, 70};
constexpr float kFloatSeconds = 3;
constexpr float kFadeSeconds = 1;

// The reasons of a game-end notice after which the player can go on.
constexpr int kNormalEnd = 0;
// Reasons 1 and 2 bring back Start alone. A reason outside 0 to 2 leaves all buttons hidden.
constexpr int kLastBrokenOffEnd = 2;

}  // namespace

bool PlayButtonsLayer::init(BaseScene* scene) {
    if (!BaseLayer::init(scene)) return false;
    SetTag(kPlayButtonsLayer);
    return true;
}

void PlayButtonsLayer::initAllBtnSprites() {
    m_menu = engine::Make<PlayMenu>([this](int tag) { OnButtonTapped(tag); });
    AddChild(m_menu, kButtonsZ, kMenu);
}

void PlayButtonsLayer::OnButtonTapped(int tag) {
    switch (tag) {
        case kStart:
        // Changing the table is the same request as starting, bean check included.
        case kChangeTable: return OnStartTapped();
        case kContinue: return OnContinueTapped();
        case kShowCardsInDeal: return OnShowCardsTapped(kTimesFive);
        case kShowCardsAfterDeal: return OnShowCardsTapped(kTimesTwo);
        case kCall:
        // One line serves both buttons: kCall sends true and kNoCall sends false. The rob pair
        // works alike.
        case kNoCall: return m_logic->CallRequest(tag == kCall);
        case kRob:
        case kNoRob: return m_logic->RobRequest(tag == kRob);
        // Floats without a tag of its own, so it does not block a later show-cards tap.
        case kRise: FloatMultiple(kTimesTwo, engine::kNoTag); return m_logic->RiseRequest(true);
        case kNoRise: return m_logic->RiseRequest(false);
        case kCancelTrustee: return m_logic->TrusteeCancelRequesr();
        // The tags not named above, such as those of play, pass and hint, go to the logic
        // unchanged.
        default: return m_logic->GiveCard(tag);
    }
}

void PlayButtonsLayer::OnStartTapped() {
    // Hidden before the check, so a second tap cannot follow while a message box is open.
    // OnMessageBoxEvent brings the buttons back.
    m_menu->Show({kStart, kChangeTable, kContinue}, false);
    Unschedule(kWaitTimer);
    BaseScene* scene = BaseScene::Running();
    // A failed check has already opened its box, so there is nothing more to do here.
    if (!scene || !CheckBeansForRoom(*m_settings, {kBoxTooRichToStart, kBoxTooPoorToStart})) return;
    auto* table = dynamic_cast<PlayGameScene*>(scene);
    if (!table) return;
    // The state is set before the event, so that whoever handles StartPressed finds the table
    // already matching. The request goes out last.
    table->m_byTableState = TableState::Matching;
    table->OnLayerEvent(LayerEvent::StartPressed, 0);
    m_logic->StartGame();
}

void PlayButtonsLayer::OnContinueTapped() {
    m_menu->Show({kContinue, kChangeTable}, false);
    if (!CheckBeansForRoom(*m_settings, {kBoxTooRichToContinue, kBoxTooPoorToContinue})) return;
    // Stopped only once the check has passed. After a failed one the timer runs on until the box
    // is answered, and OfferNextHand then sets it anew.
    Unschedule(kWaitTimer);
    BaseScene* scene = BaseScene::Running();
    if (!scene) return;
    scene->OnLayerEvent(LayerEvent::ContinuePressed, 0);
    m_logic->SetGameReady();
}

// The floating picture also keeps a second tap from asking again.
void PlayButtonsLayer::OnShowCardsTapped(const char* multiplePicture) {
    if (ChildByTag(kShowCardsMultiple)) return;
    FloatMultiple(multiplePicture, kShowCardsMultiple);
    m_logic->MingpaiRequest();
}

// One that still floats is hidden, not removed: the tag of the show-cards picture keeps guarding until its end.
void PlayButtonsLayer::FloatMultiple(const char* picture, int tag) {
    using namespace engine;
    for (const auto& child : Children()) {
        // The menu is spared, since it is a child of this layer too and its buttons must stay
        // usable.
        if (child.Get() != m_menu) child->SetVisible(false);
    }
    auto* multiple = Make<Sprite>(picture);
    multiple->SetPosition(m_winSize.Center());
    AddChild(multiple, kButtonsZ, tag);
    // Both branches last 3 seconds: the picture rises by 70 throughout, and meanwhile rests for 2
    // seconds and fades for 1. The callback then removes it, which also frees the tag that
    // OnShowCardsTapped tests.
    multiple->Run(
        Spawn(MoveBy(kFloatSeconds, kFloatDistance),
              Sequence(Delay(kFloatSeconds - kFadeSeconds), FadeOut(kFadeSeconds), CallWithNode(OnAnimationCallBack))));
}

void PlayButtonsLayer::OfferOnlyStart() {
    HideAllButton();
    m_menu->Show({kStart});
    // Show changes visibility only, so a Start button that had been disabled must be enabled
    // separately.
    m_menu->Enable({kStart});
}

void PlayButtonsLayer::OfferNextHand() {
    m_menu->Show({kContinue, kChangeTable});
    ScheduleOnce(kWaitTimer, kWaitSeconds, [this] { OnWaitTimeOut(); });
}

void PlayButtonsLayer::OnWaitTimeOut() {
    const auto* table = dynamic_cast<PlayGameScene*>(m_scene);
    // The time-out counts only if the table is still idle. If a search or a hand has begun
    // meanwhile, nothing is raised.
    if (table && table->m_byTableState == TableState::Idle) RaiseLayerEvent(LayerEvent::WaitTimedOut);
}

void PlayButtonsLayer::OnDealStart() {
    HideAllButton();
    m_menu->Show({kShowCardsInDeal});
    // The play button is still hidden here. Enabling it now clears a disabled state that the last
    // hand may have left.
    m_menu->Enable({kPlay});
}

void PlayButtonsLayer::OnPlayerMingpai(ViewChair /*view*/, ENM_MINGPAI_STATUS /*status*/) {
    // Whichever seat shows its cards, the offer made during the deal is over for the local player.
    m_menu->Show({kShowCardsInDeal}, false);
}

void PlayButtonsLayer::OnTrustee(bool on) {
    m_menu->Show({kCancelTrustee}, on);
}

void PlayButtonsLayer::OnGameStart() {
    // A hand has begun, so the search succeeded and must not end in MatchFailed.
    Unschedule(kMatchTimer);
}

void PlayButtonsLayer::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    if (!notice) return;
    HideAllButton();
    if (notice->reason == kNormalEnd) OfferNextHand();
    if (notice->reason > kNormalEnd && notice->reason <= kLastBrokenOffEnd) OfferOnlyStart();
}

// The controllers have just restored the buttons of the player's turn. Those stay; what is left from before goes.
void PlayButtonsLayer::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    if (!snapshot) return;
    using enum GamePhase;
    const GamePhase phase = snapshot->status.phase;
    const STRUCT_PLAYERINFO_CLIENT& local = m_seats->LocalSeat();
    const bool bidding = m_logic->IsLocalChair(m_status->BidderChair());
    const bool playing = m_logic->IsLocalChair(m_status->turnChair);
    // Cards may be shown only before the local player's first play, and only while nobody has
    // shown any.
    const bool mayShowCards = !local.hasPlayed && m_status->showCards == ENM_MINGPAI_STATUS::None;

    // These four lines only hide. A button that belongs to the current phase keeps the state it
    // was given before.
    if (phase != Calling || !bidding) m_menu->Show({kCall, kNoCall}, false);
    if (phase != Robbing || !bidding) m_menu->Show({kRob, kNoRob}, false);
    if (phase != Playing || !playing) m_menu->Show({kPlay, kPass, kHint}, false);
    if ((phase != Doubling && phase != Playing) || !mayShowCards) m_menu->Show({kShowCardsAfterDeal}, false);
    m_menu->Show({kStart}, false);
    // From here on the buttons are set both ways, because the phase and the player's own acts are
    // enough to decide.
    m_menu->Show({kShowCardsInDeal}, phase == Dealing);
    m_menu->Show({kRise, kNoRise}, phase == Doubling && local.acts.rise == ENM_RISE_ACT::None);
    m_menu->Show({kContinue, kChangeTable}, phase == Balance);
    // Must come last: if the show-cards button has just gone, a play row of four has to close up
    // to three.
    m_menu->RearrangeRows();
}

void PlayButtonsLayer::OnRoomEvent(ENM_ROOM_EVENT event) {
    if (event == ENM_ROOM_EVENT::Entered) OfferOnlyStart();
}

void PlayButtonsLayer::OnLayerEvent(LayerEvent event, unsigned parameter) {
    using enum LayerEvent;
    switch (event) {
        case DealAnimationOver: return m_menu->Show({kShowCardsInDeal}, false);
        case LeaveRequested: return Unschedule(kMatchTimer);
        case BalanceOver: return OnBalanceOver(parameter != 0);
        // Without a table after 90 seconds MatchFailed is raised, and the case below offers Start
        // again.
        case StartPressed: return ScheduleOnce(kMatchTimer, kMatchSeconds, [this] { RaiseLayerEvent(MatchFailed); });
        case MatchFailed:
        case PlayerLeftBetweenHands:
        case WaitTimedOut: return OfferOnlyStart();
        default: return;
    }
}

void PlayButtonsLayer::OnBalanceOver(bool normalEnd) {
    // If Start is already offered, the end of the hand has been settled, and Continue must not
    // appear beside it.
    if (m_menu->Shows(kStart)) return;
    m_menu->Show({kStart}, !normalEnd);
    m_menu->Show({kContinue, kChangeTable}, normalEnd);
}

void PlayButtonsLayer::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    switch (boxId) {
        // A kicked player is no longer waiting for a next hand, so the time-out must not follow.
        case kBoxKicked: return Unschedule(kWaitTimer);
        case kBoxTooRichToStart: return m_menu->Show({kStart});
        case kBoxTooPoorToStart:
            // The second answer leaves Start hidden. Any other answer offers it again.
            if (answer != BoxAnswer::Second) m_menu->Show({kStart});
            return;
        case kBoxTooRichToContinue:
        // Whatever the answer, the pair comes back and the wait starts again from the full 200
        // seconds.
        case kBoxTooPoorToContinue: return OfferNextHand();
        default: return;
    }
}
