/*
 * Builds the three panels when the layer enters the stage and from then on changes them only in
 * answer to events. Bean numbers are read from the settings, the multiple arrives as an event
 * parameter, and the mission panel refreshes itself when told to. Taps go outwards: one on the
 * beans to the scene, one on the multiple to the other layers as an event. The handlers use the
 * panels without null checks, so OnEnter must have run before any of them.
 */
#include "ui/table/bar/bottom_bar.h"

#include "game/settings/user_default.h"
#include "ui/table/bar/bar_sprites.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"

namespace {

constexpr int kTouchPriority = -1;
constexpr float kBuyButtonInsetAtFirst = 40;
constexpr float kBuyButtonInset = 22;

// A panel's pieces are centred on its lower left corner, so its box is moved to cover them.
engine::Rect TouchArea(const engine::Node& panel) {
    const engine::Rect box = panel.BoundingBox();
    // The area reaches 20 beyond the box at the left and bottom and stops 10 short of it at the
    // right and top. A box from x 100 to 300 gives an area from 80 to 290.
    return {box.x - 20, box.y - 20, box.width + 10, box.height + 10};
}

}  // namespace

bool BottomBar::init(BaseScene* scene, int sceneTag) {
    // The tag is tested first, so the base is not set up at all for another scene.
    if (sceneTag != kPlayGameSceneTag || !BaseLayer::init(scene, sceneTag)) return false;
    SetTag(table_tag::kBottomBar);
    TakeTouches(kTouchPriority, engine::Swallow::No);
    return true;
}

void BottomBar::OnEnter() {
    initJoyalBeanSprites();
    initMultipleSprites();
    initMissionSprites();
}

void BottomBar::initJoyalBeanSprites() {
    m_beans = JoyalBeanSprite::createJoyalBeanWithData(m_settings->getPlayerOnlineMoney(kLocalView),
                                                       [this] { OnJoyalBeanClicked(); });
    // Half the height lifts pieces that are centred on the corner clear of the edge: a panel 40
    // high lies at y 28, and its pieces cover 8 to 48.
    m_beans->PlaceAt({133, m_beans->Height() / 2 + 8}, engine::kBottomLeft);
    AddChild(m_beans, 0, table_tag::kBeanPanel);
    // Must follow PlaceAt, because the report is worked out from the panel's position and width.
    ReportBuyButton(kBuyButtonInsetAtFirst);
}

void BottomBar::initMultipleSprites() {
    m_multiple = MultipleSprite::createMultiPanelWithData(0, [this] { OnMultipleButtonClicked(); });
    // There is no hand yet. OnGameStart or a snapshot enables the button.
    m_multiple->setEnabled(false);
    m_multiple->PlaceAt({m_winSize.width / 2 + 225, m_multiple->Height() + 3}, engine::kMiddleLeft);
    AddChild(m_multiple, 0, table_tag::kMultiplePanel);
}

void BottomBar::initMissionSprites() {
    m_mission = MyMissionProgressSprite::createMissionProgressWithData();
    m_mission->PlaceAt({m_winSize.width / 2 + 40, m_mission->Height()}, {0.45, 0.7});
    AddChild(m_mission, 0, table_tag::kMissionPanel);
}

void BottomBar::ReportBuyButton(float fromPanelEnd) {
    // The x is that of the panel's right end less the inset, cut to a whole number. A panel at 133
    // that is 200 wide gives 293 with an inset of 40, and 311 with 22.
    m_scene->setBuyButtonX(static_cast<int>(m_beans->X() + m_beans->Width() - fromPanelEnd));
}

void BottomBar::OnUpdateMultiplePannel(int64_t multiple) {
    m_multiple->setMultipleNumber(multiple);
}

void BottomBar::OnJoyalBeanClicked() {
    m_scene->OnBuyPropsEvent();
}

void BottomBar::OnMultipleButtonClicked() {
    RaiseLayerEvent(LayerEvent::MultipleTapped);
}

void BottomBar::OnTouchEnded(const engine::Touch& touch) {
    const auto* table = dynamic_cast<PlayGameScene*>(m_scene);
    // On a scene that is not a PlayGameScene the cast gives null. Then the multiple ignores
    // touches, while the beans still answer.
    const bool playing = table && table->m_byTableState == TableState::Playing;
    // The beans are tested first, so they win where the two areas overlap.
    if (TouchArea(*m_beans).Contains(touch.location)) {
        OnJoyalBeanClicked();
    } else if (playing && TouchArea(*m_multiple).Contains(touch.location)) {
        OnMultipleButtonClicked();
    }
}

void BottomBar::OnLayerEvent(LayerEvent event, unsigned parameter) {
    switch (event) {
        case LayerEvent::MultipleTapped:
        case LayerEvent::MultipleChanged: OnUpdateMultiplePannel(parameter); break;
        // After each of these no hand is being played, so the multiple goes back to 0 and its
        // button is disabled until the next hand starts.
        case LayerEvent::StartPressed:
        case LayerEvent::ContinuePressed:
        case LayerEvent::MatchFailed:
        case LayerEvent::PlayerLeftBetweenHands:
        case LayerEvent::WaitTimedOut:
            m_multiple->setEnabled(false);
            OnUpdateMultiplePannel(0);
            break;
        case LayerEvent::BeansRefreshed:
            m_beans->setJoyalBeanNumber(m_settings->getPlayerOnlineMoney(kLocalView));
            // Reported again after the new number is set, since the panel's width enters into the
            // position.
            ReportBuyButton(kBuyButtonInset);
            break;
        case LayerEvent::MissionsRefreshed: m_mission->RefreshMissionProgress(); break;
        default: break;
    }
}

void BottomBar::OnGameStart() {
    m_multiple->setEnabled(true);
}

void BottomBar::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* /*snapshot*/) {
    // The snapshot is not looked at here. The button is enabled whatever phase the hand is in.
    m_multiple->setEnabled(true);
}

// A room entered, again after a lost link too, begins at a table with no hand: a hand that the room gives back brings
// its multiple with its snapshot.
void BottomBar::OnRoomEvent(ENM_ROOM_EVENT event) {
    // Other room events leave the bar as it is.
    if (event != ENM_ROOM_EVENT::Entered) return;
    m_multiple->setEnabled(false);
    OnUpdateMultiplePannel(0);
    m_logic->ResFetchMissionStatus();
}

void BottomBar::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    // Missions are asked for again only after a hand with reason 0, the normal end. This merely
    // sends the request, and the panel changes on MissionsRefreshed.
    if (notice && notice->reason == 0) m_logic->ResFetchMissionStatus();
}
