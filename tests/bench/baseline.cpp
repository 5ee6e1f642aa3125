// The least that shows a table: a background and 108 cards, one picture each, blitted straight onto an SDL window.
// The cards have the sizes of a table with every hand open. The pictures come from the working directory.
#include <SDL.h>
#include <SDL_image.h>
#include <jni.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 640;
constexpr std::chrono::nanoseconds kFrameInterval{1'000'000'000 / 60};

struct Row {
    const char* file;
    int cards;
    SDL_Point first;
    int step;
    SDL_Surface* picture = nullptr;
};

Row g_rows[] = {
    {"hand_card.png", 33, {20, 420}, 27},
    {"open_card.png", 25, {310, 40}, 15},
    {"open_card.png", 25, {20, 220}, 15},
    {"open_card.png", 25, {600, 220}, 15},
};
SDL_Window* g_window = nullptr;
SDL_Surface* g_background = nullptr;

// In the formats that SDL blits fastest.
SDL_Surface* Load(const char* file, Uint32 format) {
    SDL_Surface* decoded = IMG_Load(file);
    SDL_Surface* picture = decoded ? SDL_ConvertSurfaceFormat(decoded, format, 0) : nullptr;
    SDL_FreeSurface(decoded);
    return picture;
}

bool Open() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    for (Row& row : g_rows) {
        row.picture = Load(row.file, SDL_PIXELFORMAT_ARGB8888);
        if (!row.picture) return false;
    }
    g_background = Load("background.png", SDL_PIXELFORMAT_RGB888);
    g_window = SDL_CreateWindow("baseline", 0, 0, kWidth, kHeight, 0);
    return g_background && g_window;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_Baseline_nativeOpenWindow(JNIEnv*, jclass) {
    const bool opened = Open();
    if (!opened) std::fprintf(stderr, "baseline: %s\n", SDL_GetError());
    return opened;
}

JNIEXPORT jboolean JNICALL Java_Baseline_nativeRunFrame(JNIEnv*, jclass) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) return false;
    }
    SDL_Surface* screen = SDL_GetWindowSurface(g_window);
    SDL_BlitSurface(g_background, nullptr, screen, nullptr);
    for (const Row& row : g_rows) {
        for (int card = 0; card < row.cards; ++card) {
            SDL_Rect to{row.first.x + card * row.step, row.first.y};
            SDL_BlitSurface(row.picture, nullptr, screen, &to);
        }
    }
    const SDL_Rect whole{0, 0, kWidth, kHeight};
    return SDL_UpdateWindowSurfaceRects(g_window, &whole, 1) == 0;
}

JNIEXPORT void JNICALL Java_Baseline_nativeWaitForNextFrame(JNIEnv*, jclass) {
    static auto due = std::chrono::steady_clock::now();
    std::this_thread::sleep_until(due += kFrameInterval);
}

}  // extern "C"
