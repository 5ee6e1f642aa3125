// The native methods of the host's renderer: configuration, the window and the frame loop. Main thread only.
#include "common/atomic_file.h"
#include "common/settings.h"
#include "platform/engine/app/window.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/java/convert.h"
#include "platform/java/main_thread_queue.h"
#include "ui/shell/app/shell_application.h"

namespace {

constexpr const char* kWindowTitle = "kestr";

// Closed by nativeShutdown. Never destroyed at exit, which may come on another thread while a frame still draws.
std::unique_ptr<engine::Window>& g_window = *new std::unique_ptr<engine::Window>;

// Answers what is wrong with the file, or nothing.
std::string LoadSettings(const std::string& path) {
    const std::optional<common::Bytes> contents = common::ReadWholeFile(path);
    // A file that cannot be read is a failure, unlike an empty path, which nativeConfigure does
    // not pass on to here.
    if (!contents) return "cannot read " + path;

    common::Settings settings;
    const std::vector<common::RefusedSetting> refused = common::ApplySettingsText(common::AsText(*contents), settings);
    // One refused line is enough to keep the whole file from taking effect, since SetSettings is
    // reached only without refusals. Just the first one is reported.
    if (!refused.empty()) {
        const common::RefusedSetting& first = refused.front();
        return path + ": line " + std::to_string(first.line) + " is not a valid setting: " + std::string(first.reason);
    }
    common::SetSettings(std::move(settings));
    return {};
}

jstring NullOrFailure(JNIEnv* env, const std::string& failure) {
    // An empty text becomes a Java null, which tells the host that all went well. The release
    // gives up the wrapper's hold on the string, so that the reference outlives this function as
    // the return value.
    return failure.empty() ? nullptr : jni::NewString(env, failure).release();
}

}  // namespace

extern "C" {

JNIEXPORT jstring JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeConfigure(JNIEnv* env, jclass,
                                                                                     jstring resources, jstring package,
                                                                                     jstring saves, jstring settings) {
    return jni::Guard([&] {
        engine::FilePaths& paths = engine::FilePaths::Shared();
        paths.SetResourceRoot(jni::ToString(env, resources));
        paths.SetPackagePath(jni::ToString(env, package));
        paths.SetWritablePath(jni::ToString(env, saves));
        const std::string settingsFile = jni::ToString(env, settings);
        // The paths are already set by now and stay set even if the settings file is refused. With
        // an empty path no file is read and the answer is null.
        return NullOrFailure(env, settingsFile.empty() ? "" : LoadSettings(settingsFile));
    });
}

JNIEXPORT jstring JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeOpenWindow(JNIEnv* env, jclass, jint width,
                                                                                      jint height) {
    return jni::Guard([&] {
        std::string error;
        // A window already held is destroyed by the assignment, so only after Open has returned;
        // for that time both exist.
        g_window = engine::Window::Open(kWindowTitle, width, height, error);
        return NullOrFailure(env, error);
    });
}

// The window follows its own size, so the surface's is not needed.
JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeInit(JNIEnv*, jclass, jint, jint) {
    jni::Guard(ShellApplication::OnSurfaceCreated);
}

JNIEXPORT jboolean JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeRunFrame(JNIEnv*, jclass) {
    // False without a window, that is, before nativeOpenWindow and after nativeShutdown.
    return jni::Guard([] { return g_window && g_window->RunFrame(); });
}

JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeWaitForNextFrame(JNIEnv*, jclass) {
    jni::Guard([] {
        // Without a window this returns at once and paces nothing.
        if (g_window) g_window->WaitForNextFrame();
    });
}

JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_GameRenderer_nativeShutdown(JNIEnv*, jclass) {
    jni::Guard([] {
        // The order matters. The application stops while the window still exists; the queue is
        // cleared after that, so tasks posted during the stop are dropped too; the window goes
        // last. With the pointer null, the frame calls do nothing from then on.
        engine::Application::Stop();
        platform::ClearMainThreadQueue();
        g_window.reset();
    });
}

}  // extern "C"
