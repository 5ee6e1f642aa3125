// The game as the engine sees it: launched once, sent to the background and back, and destroyed at the end.
#pragma once

#include <memory>

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Takes the application over and launches it. Gives what Launch answers.
    static bool Start(std::unique_ptr<Application> application);
    // Null before Start and after Stop.
    static Application* Current();
    // Takes the scene off the stage, then destroys the application, then resets the engine.
    static void Stop();

    virtual bool Launch() = 0;
    virtual void OnBackground() {}
    virtual void OnForeground() {}
};

}  // namespace engine
