// The application object: launch, background and foreground, the end of the intro video, and shutdown.
#pragma once

#include "platform/engine/app/application.h"

// Posted when the drawing surface has been made anew.
inline constexpr const char* kSurfaceRestoredNotification = "event_come_to_foreground";

// Tells the hub of a return to the foreground a moment after picture and sound are back.
class CustTimer {
public:
    ~CustTimer() { Cancel(); }

    void Schedule();
    void Cancel();
    static void OnResume();
};

class ShellApplication : public engine::Application {
public:
    // The first call starts the application; a later one restores what the lost surface held.
    static void OnSurfaceCreated();
    // Null before the start and after the end.
    static ShellApplication* Current();

    ~ShellApplication() override;

    bool Launch() override;
    void OnBackground() override;
    void OnForeground() override;
    void onPlayVideoFinish();

private:
    static void disposeVideo();

    CustTimer m_resumeTimer;
};
