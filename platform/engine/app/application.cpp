#include "platform/engine/app/application.h"

#include "platform/engine/app/director.h"
#include "platform/engine/audio/audio_player.h"

namespace engine {
namespace {

// Not destroyed at exit: that would happen on whichever thread ends the process, after the services that it uses.
std::unique_ptr<Application>& CurrentApplication() {
    static auto* application = new std::unique_ptr<Application>;
    return *application;
}

}  // namespace

bool Application::Start(std::unique_ptr<Application> application) {
    CurrentApplication() = std::move(application);
    return Current()->Launch();
}

Application* Application::Current() {
    return CurrentApplication().get();
}

void Application::Stop() {
    Director::Shared().ClearStage();
    CurrentApplication().reset();
    Director::Shared().Reset();
    AudioPlayer::Shared().End();
}

}  // namespace engine
