#include "ui/table/play_game_scene.h"

#include "game/hub/net_manager.h"
#include "game/settings/user_default.h"
#include "game/sound/chat_voice.h"
#include "platform/engine/engine.h"
#include "ui/base/message_box.h"
#include "ui/base/scene_changes.h"
#include "ui/popups/common_info_pop_layer.h"
#include "ui/popups/setting_pop_layer.h"
#include "ui/table/animations/game_animation_layer.h"
#include "ui/table/buttons/play_buttons_layer.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/chat/chat_pop_layer.h"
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

constexpr float kLeaveSlideSeconds = 0.2F;
constexpr const char* kLeaveWhilePlayingText = " 现在离开会加倍扣分，你确定要离开吗？ ";
constexpr const char* kNoNetworkText = " 没有可用网络, 请稍后再试。 ";

// The next scene is made last, because the game logic addresses the scene that was made last.
void LeaveFor(BaseScene* (*createScene)()) {
    VADNetManager::sharedNetManager()->RequestExitGame();
    engine::Director::Shared().SlideToScene(createScene(), engine::SlideFrom::Left, kLeaveSlideSeconds);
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
    AddChild(CardsLayer::Create(this), kCardsZ);
    AddChild(PlayButtonsLayer::Create(this), kPlayButtonsZ);
}

// These layers come late so that the slide stays smooth. An event that arrives before them skips them.
void PlayGameScene::OnTransitionFinished() {
    BaseScene::OnTransitionFinished();
    AddChild(GameAnimationLayer::Create(this), kCardTypeAnimationZ);
    AddPopUps();

    const uint32_t localUin = VADUserDefault::sharedUserDefault()->getPlayerOnlineUIN(kLocalView);
    VADNetManager::sharedNetManager()->RequestUserDetails(localUin);
}

void PlayGameScene::AddPopUps() {
    AddChild(CommonInfoPopLayer::Create(this), kPlayerInfoZ);
    if (SettingPopLayer* settings = SettingPopLayer::Create(this)) {
        settings->SetInTable(true);
        AddChild(settings, kSettingsZ);
    }
    m_chat = ChatPopLayer::Create(this);
    AddChild(m_chat, kChatZ);
    engine::NotificationCenter::Shared().Observe(
        this, kReceiveChatMSGNotification, [this](engine::Object* payload) { receiveChatMSGNotification(payload); });
}

void PlayGameScene::OnExit() {
    engine::NotificationCenter::Shared().Remove(this, kReceiveChatMSGNotification);
    m_chat = nullptr;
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
    if (!playing) LeaveFor(CreateSelectRoomScene);
}

void PlayGameScene::chatItemClicked() {
    if (m_chat && !m_chat->IsOpen()) m_chat->constructChatInGame();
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
        if (answer != BoxAnswer::Second) LeaveFor(CreateLoginScene);
    } else if (boxId != kBoxLeaveWhilePlaying) {
        BaseScene::OnMessageBoxEvent(boxId, answer);
    } else if (answer == BoxAnswer::First) {
        BaseScene::OnMessageBoxEvent(boxId, answer);
        LeaveFor(CreateSelectRoomScene);
    }
}

void PlayGameScene::OnGameStart() {
    m_byTableState = TableState::Playing;
    BaseScene::OnGameStart();
}

void PlayGameScene::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    m_byTableState = TableState::Playing;
    BaseScene::OnSynchroGameMsg(snapshot);
}

void PlayGameScene::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    m_byTableState = TableState::Idle;
    BaseScene::OnLogicGameEnd(notice);
}

void PlayGameScene::OnConnectFailed() {
    m_byTableState = TableState::Idle;
    VADMessageBox::ShowMessage(MessageType::Ok, kBoxNoNetwork, kNoNetworkText);
}

void PlayGameScene::OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) {
    BaseScene::OnBalanceNormalEnd(localWon, message);
    VibrateIfEnabled();
}

void PlayGameScene::OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) {
    VibrateIfEnabled();
    BaseScene::OnBalanceUserExit(message);
}
