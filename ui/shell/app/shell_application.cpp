/*
 * Ties the host's surface and its moves between background and foreground to the engine and the
 * hub. The first surface starts the application, and Launch sets up the director, the search paths
 * and the hub before it runs the splash scene. The hub is one shared object: initialized in
 * Launch, paused and resumed with the application, finalized in the destructor.
 */
#include "ui/shell/app/shell_application.h"

#include "game/hub/net_manager.h"
#include "game/settings/user_default.h"
#include "game/sound/sound_mgr.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/engine/engine.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/java/host_calls.h"
#include "ui/shell/login/splash_scene.h"

namespace {

constexpr engine::Size kDesignSize{1024, 640};
constexpr double kFrameInterval = 1.0 / 60;
constexpr float kResumeDelay = 0.5F;

KT4PDDZ_NAMESPACE::IGameLogic& Hub() {
    return *VADNetManager::sharedNetManager();
}

}  // namespace

void CustTimer::Schedule() {
    // Filed under this, which is how Cancel finds it.
    engine::Scheduler::Shared().Once(this, "OnResume", kResumeDelay, [] { OnResume(); });
}

void CustTimer::Cancel() {
    engine::Scheduler::Shared().CancelAll(this);
}

void CustTimer::OnResume() {
    Hub().OnResume();
}

void ShellApplication::OnSurfaceCreated() {
    if (!Current()) {
        Start(std::make_unique<ShellApplication>());
        return;
    }
    engine::Director::Shared().ReloadTextures();
    // Posted after the reload, so that observers react once the textures have been dealt with.
    engine::NotificationCenter::Shared().Post(kSurfaceRestoredNotification);
}

ShellApplication* ShellApplication::Current() {
    // Null both when no application runs and when the running one is of another class.
    return dynamic_cast<ShellApplication*>(Application::Current());
}

ShellApplication::~ShellApplication() {
    VADUserDefault::purgeSharedUserDefault();
    engine::AudioPlayer::Shared().End();
    Hub().Finalize();
}

bool ShellApplication::Launch() {
    engine::Director& director = engine::Director::Shared();
    director.SetDesignSize(kDesignSize);
    director.SetFrameInterval(kFrameInterval);
    // Set before the hub and the first scene, so that files they open by bare name are looked for
    // in these folders.
    engine::FilePaths::Shared().SetSearchPaths({"Sounds", "fonts", "NSDKConfig"});
    Hub().Initialize();
    director.RunScene(SplashScene::create());
    return true;
}

void ShellApplication::OnBackground() {
    // Back in the background within half a second, the player never really returned: if he comes
    // at 0 s and leaves at 0.3 s, the hub hears no OnResume, only a second OnPause.
    m_resumeTimer.Cancel();
    Hub().OnPause();
    engine::Director::Shared().StopLoop();
    engine::AudioPlayer::Shared().PauseMusic();
    engine::AudioPlayer::Shared().PauseAllEffects();
}

void ShellApplication::OnForeground() {
    engine::Director::Shared().StartLoop();
    engine::AudioPlayer::Shared().ResumeMusic();
    engine::AudioPlayer::Shared().ResumeAllEffects();
    m_resumeTimer.Schedule();
}

void ShellApplication::onPlayVideoFinish() {
    disposeVideo();
    Hub().GetSoundMgr()->PlayGameSound("bg_wait.ogg", true);
}

void ShellApplication::disposeVideo() {
    host::DisposeVideo();
}
