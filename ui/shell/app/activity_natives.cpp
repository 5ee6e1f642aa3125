// The library's load hooks and the native methods of the host's activity.
#include "game/settings/game_constants.h"
#include "platform/java/env.h"
#include "platform/java/main_thread_queue.h"
#include "ui/shell/app/shell_application.h"

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    // The VM calls this hook while it loads the library, so the pointer is set before the
    // activity's native methods run.
    gJavaVM = vm;
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL JNI_OnUnload(JavaVM*, void*) {
    gJavaVM = nullptr;
}

JNIEXPORT void JNICALL Java_com_norvane_vistro_kestr_kestr_nativeOnVideoFinish(JNIEnv*, jclass) {
    jni::Guard([] {
        // Moves the work to the main thread. The application is looked up when the task runs, not
        // when it is posted, because it may have ended in between.
        platform::PostToMainThread([] {
            if (ShellApplication* application = ShellApplication::Current()) application->onPlayVideoFinish();
        });
    });
}

JNIEXPORT jint JNICALL Java_com_norvane_vistro_kestr_kestr_nativeGetChannel(JNIEnv*, jclass) {
    return Utils::getGameChannel();
}

}  // extern "C"
