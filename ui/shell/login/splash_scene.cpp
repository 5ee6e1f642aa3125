#include "ui/shell/login/splash_scene.h"

#include "platform/engine/engine.h"
#include "platform/java/host_calls.h"
#include "ui/shell/login/login_scene.h"

namespace {

constexpr float kSplashSeconds = 1;

}  // namespace

bool SplashScene::init() {
    SetTag(kSplashSceneTag);
    // What a host without the video shows.
    AddNew<engine::Sprite>("Splash.png")->SetPosition(GetSize().Center());
    host::PlayVideo("lumovideo.mp4");
    ScheduleOnce("showLogin", kSplashSeconds, [] { engine::Director::Shared().ReplaceScene(LoginScene::create()); });
    return true;
}
