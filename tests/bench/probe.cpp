// Watches the frames of an unchanged program from outside, and writes a line for each (see Frame in probed.py).
// As a JVM agent it wraps the native method nativeRunFrame; as a preloaded library it sees the calls to SDL and send.
#include <SDL.h>
#include <dlfcn.h>
#include <jvmti.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <string_view>
#include <utility>

namespace {

constexpr double kNever = 0;
// The frames of a still screen are written a few times a second, so that the probe's writes do not outweigh them.
constexpr double kLongestUnwritten = 0.25;
constexpr std::size_t kTraceBuffer = 64 * 1024;

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

struct Seen {
    bool idled = false;  // The program had nothing to animate, and waited for input before this frame.
    int pixels = 0;
    double tapped = kNever;
    double sent = kNever;  // The first send after the tap.
};

const double g_launched = Seconds(CLOCK_MONOTONIC);
std::FILE* g_trace = nullptr;
double g_written = kNever;
jboolean (*g_runFrame)(JNIEnv*, jclass) = nullptr;
thread_local Seen t_seen;

// The JVM loads SDL out of the reach of RTLD_NEXT.
template <class Function>
Function* FromSdl(const char* name) {
    return reinterpret_cast<Function*>(dlsym(dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD), name));
}

jboolean RunFrame(JNIEnv* env, jclass owner) {
    const double start = Seconds(CLOCK_MONOTONIC);
    const double cpuBefore = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const jboolean goesOn = g_runFrame(env, owner);
    const double cpu = Seconds(CLOCK_THREAD_CPUTIME_ID) - cpuBefore;
    const Seen seen = std::exchange(t_seen, {});
    const double end = Seconds(CLOCK_MONOTONIC);
    // The process's clock sums those of all its threads, which costs a still frame more than the frame itself.
    const double processCpu = seen.pixels > 0 ? Seconds(CLOCK_PROCESS_CPUTIME_ID) : kNever;
    std::fprintf(g_trace, "%f %f %f %f %d %d %f %f\n", start, end, cpu, processCpu, seen.idled, seen.pixels,
                 seen.tapped, seen.sent);
    if (seen.pixels > 0 || seen.tapped != kNever || end - g_written > kLongestUnwritten) {
        std::fflush(g_trace);
        g_written = end;
    }
    return goesOn;
}

void OnNativeBound(jvmtiEnv* jvmti, JNIEnv*, jthread, jmethodID method, void* address, void** replacement) {
    char* name = nullptr;
    if (jvmti->GetMethodName(method, &name, nullptr, nullptr) != JVMTI_ERROR_NONE) return;
    if (std::string_view(name) == "nativeRunFrame") {
        g_runFrame = reinterpret_cast<decltype(g_runFrame)>(address);
        *replacement = reinterpret_cast<void*>(RunFrame);
    }
    jvmti->Deallocate(reinterpret_cast<unsigned char*>(name));
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL Agent_OnLoad(JavaVM* vm, char* tracePath, void*) {
    jvmtiEnv* jvmti = nullptr;
    g_trace = std::fopen(tracePath, "w");
    if (!g_trace || vm->GetEnv(reinterpret_cast<void**>(&jvmti), JVMTI_VERSION_1_0) != JNI_OK) return JNI_ERR;
    std::setvbuf(g_trace, nullptr, _IOFBF, kTraceBuffer);
    std::fprintf(g_trace, "%d %f\n", getpid(), g_launched);
    std::fflush(g_trace);

    const jvmtiCapabilities capabilities{.can_generate_native_method_bind_events = 1};
    const jvmtiEventCallbacks callbacks{.NativeMethodBind = OnNativeBound};
    jvmti->AddCapabilities(&capabilities);
    jvmti->SetEventCallbacks(&callbacks, sizeof callbacks);
    return jvmti->SetEventNotificationMode(JVMTI_ENABLE, JVMTI_EVENT_NATIVE_METHOD_BIND, nullptr);
}

int SDL_PollEvent(SDL_Event* event) {
    static auto* const real = FromSdl<decltype(SDL_PollEvent)>("SDL_PollEvent");
    const int found = real(event);
    if (found && event && event->type == SDL_MOUSEBUTTONUP) t_seen.tapped = Seconds(CLOCK_MONOTONIC);
    return found;
}

int SDL_WaitEventTimeout(SDL_Event* event, int milliseconds) {
    static auto* const real = FromSdl<decltype(SDL_WaitEventTimeout)>("SDL_WaitEventTimeout");
    t_seen.idled = true;
    return real(event, milliseconds);
}

// On a still screen the program waits on the display's socket itself; any other wait of its frame thread has no time.
int poll(pollfd* watched, nfds_t count, int milliseconds) {
    static auto* const real = reinterpret_cast<decltype(&poll)>(dlsym(RTLD_NEXT, "poll"));
    if (milliseconds > 0) t_seen.idled = true;
    return real(watched, count, milliseconds);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* areas, int count) {
    static auto* const real = FromSdl<decltype(SDL_UpdateWindowSurfaceRects)>("SDL_UpdateWindowSurfaceRects");
    for (int i = 0; i < count; ++i) t_seen.pixels += areas[i].w * areas[i].h;
    return real(window, areas, count);
}

ssize_t send(int socket, const void* data, size_t size, int flags) {
    const ssize_t sent = sendto(socket, data, size, flags, nullptr, 0);
    if (sent > 0 && t_seen.tapped != kNever && t_seen.sent == kNever) t_seen.sent = Seconds(CLOCK_MONOTONIC);
    return sent;
}

}  // extern "C"
