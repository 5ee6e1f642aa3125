#include "ui/table/play_game_scene.h"

#include "game/hub/net_manager.h"
#include "game/settings/user_default.h"
#include "game/sound/chat_voice.h"
#include "platform/engine/engine.h"
#include "ui/base/message_box.h"
#include "ui/popups/common_info_pop_layer.h"
#include "ui/popups/setting_pop_layer.h"
#include "ui/popups/shop/buy_props_layer.h"
#include "ui/table/animations/game_animation_layer.h"
#include "ui/table/backdrop/background_layer.h"
#include "ui/table/backdrop/fan_view.h"
#include "ui/table/balance/balance_animation_layer.h"
#include "ui/table/balance/balance_pop_layer.h"
#include "ui/table/bar/bottom_bar.h"
#include "ui/table/buttons/play_buttons_layer.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/chat/chat_pop_layer.h"
#include "ui/table/seats/player_portrait_layer.h"
#include "ui/table/seats/tips_layer.h"
#include "ui/table/table_exits.h"
#include "ui/table/table_tags.h"
#include "ui/table/vibration.h"

namespace {

enum LayerZ {
    kBackgroundZ = 1,
    kBottomBarZ,
    kCardsZ,
    kPlayButtonsZ,
    kPortraitsZ,
    kTipsZ,
    kCornerMenuZ,
    kCardTypeAnimationZ,
    kBalanceAnimationZ,
    kPlayerInfoZ,
    kSettingsZ,
    kChatZ,
    kBreakdownZ,
};

constexpr const char* kLeaveWhilePlayingText = " 现在离开会加倍扣分，你确定要离开吗？ ";

void LeaveGameAnd(void (*goOn)()) {
    VADNetManager::sharedNetManager()->RequestExitGame();
    goOn();
}

void ForgetPendingPurchase() {
    VADUserDefault::sharedUserDefault()->setCurBuyItemInfo(0, 0, 0, 0);
}

}  // namespace

bool PlayGameScene::init() {
    if (!BaseScene::init()) return false;
    SetTag(kPlayGameSceneTag);
    return true;
}

void PlayGameScene::OnEnter() {
    BaseScene::OnEnter();
    AddChild(BackgroundLayer::Create(this, kPlayGameSceneTag), kBackgroundZ);
    AddChild(BottomBar::Create(this, kPlayGameSceneTag), kBottomBarZ);
    AddChild(CardsLayer::Create(this), kCardsZ);
    AddChild(PlayButtonsLayer::Create(this), kPlayButtonsZ);
    AddChild(PlayerPortraitLayer::Create(this, kPlayGameSceneTag), kPortraitsZ);
    AddChild(TipsLayer::Create(this), kTipsZ);
    AddChild(FanView::Create(this), kCornerMenuZ);
}

// These layers come late so that the slide stays smooth. An event that arrives before them skips them.
void PlayGameScene::OnTransitionFinished() {
    BaseScene::OnTransitionFinished();
    AddChild(GameAnimationLayer::Create(this), kCardTypeAnimationZ);
    m_balanceAnimation = BalanceAnimationLayer::Create(this);
    AddChild(m_balanceAnimation, kBalanceAnimationZ);
    AddPopUps();
    m_breakdown = BalancePopLayer::Create(this);
    AddChild(m_breakdown, kBreakdownZ);
    if (m_byTableState == TableState::Playing) OnLayerEvent(LayerEvent::MultipleChanged, 0);
    m_damagedSheet = !engine::Pictures::Shared().IsSheetLoaded(kTableSheet);
    TellOfDamagedSheet();

    const uint32_t localUin = VADUserDefault::sharedUserDefault()->getPlayerOnlineUIN(kLocalView);
    VADNetManager::sharedNetManager()->RequestUserDetails(localUin);
}

void PlayGameScene::AddPopUps() {
    m_playerInfo = CommonInfoPopLayer::Create(this);
    AddChild(m_playerInfo, kPlayerInfoZ);
    m_settings = SettingPopLayer::Create(this);
    if (m_settings) {
        m_settings->SetInTable(true);
        AddChild(m_settings, kSettingsZ);
    }
    m_chat = ChatPopLayer::Create(this);
    AddChild(m_chat, kChatZ);
    engine::NotificationCenter::Shared().Observe(
        this, kReceiveChatMSGNotification, [this](engine::Object* payload) { receiveChatMSGNotification(payload); });
}

void PlayGameScene::OnExit() {
    engine::NotificationCenter::Shared().Remove(this, kReceiveChatMSGNotification);
    m_chat = nullptr;
    m_playerInfo = nullptr;
    m_settings = nullptr;
    m_balanceAnimation = nullptr;
    m_breakdown = nullptr;
    RemoveAllChildren();
    RemoveFromParent();
    BaseScene::OnExit();
}

void PlayGameScene::onAddSpriteFrames() {
    engine::Pictures::Shared().LoadSheet(kTableSheet);
}

void PlayGameScene::onRemoveSpriteFrames() {
    engine::Pictures::Shared().UnloadSheet(kTableSheet);
    engine::Pictures::Shared().DropUnusedImages();
}

void PlayGameScene::onBuyPropsSuccessNotification(engine::Object* /*payload*/) {
    ForgetPendingPurchase();
}

void PlayGameScene::onBuyPropsFailureNotification(engine::Object* /*payload*/) {
    ForgetPendingPurchase();
}

void PlayGameScene::OnLayerEvent(LayerEvent event, unsigned parameter) {
    switch (event) {
        case LayerEvent::LeaveRequested: return OnLeaveRequested(parameter);
        case LayerEvent::MultipleTapped:
            if (m_breakdown) m_breakdown->constructBalanceView();
            [[fallthrough]];
        case LayerEvent::MultipleChanged:
            parameter = m_breakdown ? static_cast<unsigned>(m_breakdown->getMultTimes()) : 0;
            break;
        case LayerEvent::SettingsPressed: OnSettingClickEvent(); break;
        case LayerEvent::ChatPressed: chatItemClicked(); break;
        default: break;
    }
    BaseScene::OnLayerEvent(event, parameter);
}

void PlayGameScene::OnLeaveRequested(unsigned parameter) {
    const bool playing = m_byTableState == TableState::Playing;
    if (playing) VADMessageBox::ShowMessage(MessageType::LeaveCancel, kBoxLeaveWhilePlaying, kLeaveWhilePlayingText);
    BaseScene::OnLayerEvent(LayerEvent::LeaveRequested, parameter);
    if (!playing) LeaveGameAnd(GoToRoomSelection);
}

void PlayGameScene::chatItemClicked() {
    if (m_chat && !m_chat->IsOpen()) m_chat->constructChatInGame();
}

// While one of these pop-ups is open it takes every touch, so that a tap on an act button would only close it, and most
// of them lie over the buttons too. Left open, they would let the player's turn run out and count towards the trustee.
// Each closes as the back key would close it. The boxes that he can open himself during a hand are answered so too: the
// leave box keeps him at the table, and the shop's question and its result close the shop, which the bean panel opens
// over everything.
void PlayGameScene::MakeWayForTheTurn() {
    for (engine::KeyListener* popUp :
         std::initializer_list<engine::KeyListener*>{m_playerInfo, m_settings, m_chat, m_breakdown}) {
        if (popUp) popUp->OnBackKey();
    }
    for (const int box : {kBoxLeaveWhilePlaying, kBoxConfirmBuyItem, kBoxPurchaseResult}) {
        if (auto* open = dynamic_cast<PopLayer*>(ChildByTag(kMessageBoxTagBase + box))) open->OnBackKey();
    }
    for (const auto& child : Children()) {
        if (auto* shop = dynamic_cast<BuyPropsLayer*>(child.Get())) shop->OnBackKey();
    }
}

void PlayGameScene::notifyChatCommonWordSelected(ScrollPageLayer* page, int index) {
    if (m_chat) m_chat->chatCommonWordSelectedAction(page, index);
}

void PlayGameScene::notifyChatFaceSelected(ScrollPageLayer* /*page*/, int tag) {
    if (m_chat) m_chat->emotionSelectedAction(nullptr, tag);
}

void PlayGameScene::receiveChatMSGNotification(engine::Object* payload) {
    const auto* line = dynamic_cast<engine::Dictionary*>(payload);
    if (!m_chat || !line) return;
    const ViewChair sender = m_chat->convertSeatNumFromUserID(static_cast<int16_t>(line->GetInt(kChatUserIdKey)));
    m_chat->chatWordReceivedShowAction(sender, line->GetString(kChatTextKey));
}

void PlayGameScene::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    if (boxId == kBoxNoNetwork) {
        if (answer != BoxAnswer::Second) GoToLogin();  // the room was left as the box came
    } else if (boxId != kBoxLeaveWhilePlaying) {
        BaseScene::OnMessageBoxEvent(boxId, answer);
    } else if (answer == BoxAnswer::First) {
        BaseScene::OnMessageBoxEvent(boxId, answer);
        LeaveGameAnd(GoToRoomSelection);
    }
}

void PlayGameScene::OnGameStart() {
    m_byTableState = TableState::Playing;
    BaseScene::OnGameStart();
}

// The player's own leaving, on a change of table, is no other player's leaving: it must neither tell him that a player
// left nor bring back the start button while the next table seats him.
void PlayGameScene::OnUserExit(uint32_t uin) {
    if (uin != VADUserDefault::sharedUserDefault()->getPlayerOnlineUIN(kLocalView)) BaseScene::OnUserExit(uin);
}

void PlayGameScene::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    m_byTableState = TableState::Playing;
    BaseScene::OnSynchroGameMsg(snapshot);
    // The breakdown keeps its end flags: a snapshot after a normal end still counts that end's spring.
    OnLayerEvent(LayerEvent::MultipleChanged, 0);
}

void PlayGameScene::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    m_byTableState = TableState::Idle;
    BaseScene::OnLogicGameEnd(notice);
    TellOfDamagedSheet();
}

// Without its sheet the table has no cards and no buttons. A hand that was already on when the table came is not cut
// into: the box waits for its end.
void PlayGameScene::TellOfDamagedSheet() {
    if (!m_damagedSheet || m_byTableState == TableState::Playing) return;
    m_damagedSheet = false;
    VADMessageBox::ShowDamagedFiles();
}

// The box leads to the login, so the room is left as it comes: a reconnect or a replay still under way there would
// otherwise seat him behind it.
void PlayGameScene::OnConnectFailed() {
    m_byTableState = TableState::Idle;
    VADMessageBox::ShowNoNetwork();
    BaseScene::OnConnectFailed();
    VADNetManager::sharedNetManager()->RequestExitGame();
}

void PlayGameScene::OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) {
    BaseScene::OnBalanceNormalEnd(localWon, message);
    VibrateIfEnabled();
    if (m_balanceAnimation) m_balanceAnimation->triggerAnimation(true, message, nullptr);
    if (m_breakdown && message) m_breakdown->SetOutcome(true, message->landlordWon != 0);
}

void PlayGameScene::OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) {
    VibrateIfEnabled();
    if (m_balanceAnimation) m_balanceAnimation->triggerAnimation(false, nullptr, message);
    const Chair landlord = VADNetManager::sharedNetManager()->GetGameInfoMgr()->GetGameStatusClient()->landlordChair;
    if (m_breakdown && message) m_breakdown->SetOutcome(false, message->chair != landlord);
    BaseScene::OnBalanceUserExit(message);
}
