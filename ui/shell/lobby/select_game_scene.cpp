/*
 * Puts the game chooser on stage and, shortly after the slide-in ends, compares the installed
 * version with the two versions in the settings' update information. The outcome is at most one
 * message box, whose answer comes back through OnMessageBoxEvent and leads to the update, to
 * quitting, or on to the shared lobby handling. The chooser lives from OnEnter to OnExit, and the
 * timer is cancelled before it goes.
 */
#include "ui/shell/lobby/select_game_scene.h"

#include "common/clock.h"
#include "game/settings/utils.h"
#include "platform/engine/resources/pictures.h"
#include "ui/base/message_box.h"
#include "ui/shell/shell_screens.h"

namespace {

constexpr const char* kUpdateTimer = "CheckUpdate";
constexpr float kUpdateCheckDelay = 0.1F;
constexpr int kSecondsBetweenOffers = 3 * 24 * 60 * 60;

// Empty when the update information lacks it.
std::string UpdateInfo(std::string_view key) {
    const TextTable& info = shell::Settings().getUpdateInfo();
    const auto found = info.find(key);
    return found == info.end() ? "" : found->second;
}

// Versions compare as plain texts.
bool IsInstalledBelow(std::string_view versionKey) {
    return Utils::getGameVersion() < UpdateInfo(versionKey);
}

}  // namespace

void SelectGameScene::OnEnter() {
    LobbyScene::OnEnter();
    m_chooser = GameSelectionLayer::Create(*this);
}

void SelectGameScene::OnTransitionFinished() {
    LobbyScene::OnTransitionFinished();
    // Without the tiles' layout or pictures there is nothing to choose.
    if (!m_chooser || !engine::Pictures::Shared().IsSheetLoaded(GameSelectionLayer::kSheet)) {
        VADMessageBox::ShowDamagedFiles();
    }
    shell::RequestOwnBeans();
    ScheduleOnce(kUpdateTimer, kUpdateCheckDelay, [this] { CheckUpdate(); });
}

void SelectGameScene::OnExit() {
    LobbyScene::OnExit();
    Unschedule(kUpdateTimer);
    m_chooser.reset();
}

int64_t SelectGameScene::GetTime() {
    return common::UnixSeconds();
}

void SelectGameScene::CheckUpdate() {
    if (!m_chooser) return;
    // Told before the early return below, so the chooser hears of the check even when there is no
    // version to compare.
    m_chooser->SetUpdateChecked();
    VADUserDefault& settings = shell::Settings();
    if (!settings.getUpdateInfo().contains("MiniVersion")) return;

    // The minimum version is tested first, so a forced update takes precedence and ignores the
    // waiting time between offers.
    if (IsInstalledBelow("MiniVersion")) {
        VADMessageBox::Show(MessageType::Ok, kBoxForcedUpdate, "当前使用版本过旧，需要更新到最新版本才能继续使用");
    } else if (IsInstalledBelow("CurrVersion") && GetTime() - settings.GetUpdateTime() > kSecondsBetweenOffers) {
        VADMessageBox::Show(MessageType::OkCancel, kBoxOptionalUpdate, "检测到新版本，推荐更新");
        // Stored when the box is shown, not when it is answered, so a declined offer also rests
        // for 259200 seconds, which is three days.
        settings.SetUpdateTime(static_cast<int>(GetTime()));
    }
}

void SelectGameScene::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    const bool aboutUpdate = boxId == kBoxOptionalUpdate || boxId == kBoxForcedUpdate;
    if (aboutUpdate && answer == BoxAnswer::First) {
        Utils::updateApp(UpdateInfo(Utils::getGameUpdateKey()));
    } else if (boxId == kBoxForcedUpdate) {
        // Reached by any answer but the first: without the forced update the game does not go on.
        // Declining the optional one falls through to the base class.
        shell::LogOutAndQuit();
    } else if (boxId == kBoxBackToHall) {
        CommonView::OnMessageBoxEvent(boxId, answer);
    } else {
        LobbyScene::OnMessageBoxEvent(boxId, answer);
    }
}
