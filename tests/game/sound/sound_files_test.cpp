// Every sound that the game can ask for is among the built assets, and decodes to something audible.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "game/sound/voice_tables.h"

namespace {

using namespace KT4PDDZ_NAMESPACE;

// Stock phrases are numbered from 1000 in one set and from 2000 in the other, so 12 covers 1000 to
// 1011 and 2000 to 2011.
constexpr int kStockPhrases = 12;
// About an eighth of the largest 16-bit sample, 32767, so near silence does not pass.
constexpr int kAudibleSample = 4000;

std::vector<std::string> AllSoundFiles() {
    using namespace sound;
    // These names are listed by hand: a new sound constant is not checked until it is added here.
    std::vector<std::string> files{kWaitingMusic,  kPlayingMusic, kPlayingEffect, kGameStart, kDeal,       kPlayByHand,
                                   kPlayAutomatic, kSequence,     kPlane,         kBomb,      kWarning,    kClockAlert,
                                   kWin,           kLose,         kClick,         kPickCard,  kMenuUnfold, kMenuFold};
    const std::span<const Voice> tables[] = {sm_arrCardSound,    sm_arrPairSound, sm_arrHandTypeSound,
                                             sm_arrSoundMingPai, sm_arrSoundCall, sm_arrSoundRob,
                                             sm_arrSoundRise,    sm_arrSoundPass, sm_arrSoundDaNi};
    for (const auto table : tables) {
        for (const Voice& voice : table) {
            // Some table entries have no word and so no file; the others need a recording for both
            // genders.
            if (!voice.word.empty()) files.insert(files.end(), {voice.File(Gender::Male), voice.File(Gender::Female)});
        }
    }
    for (int phrase = 0; phrase < kStockPhrases; ++phrase) {
        files.insert(files.end(), {PhraseFile(1000 + phrase), PhraseFile(2000 + phrase)});
    }
    return files;
}

TEST(SoundFiles, ExistAndAreAudible) {
    // Must be set before the device opens, so the test runs on a machine without sound hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // With no format changes allowed, the mixer converts what it loads to 16-bit mono. The cast to
    // int16_t below relies on that.
    ASSERT_EQ(Mix_OpenAudioDevice(22050, AUDIO_S16SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    for (const std::string& file : AllSoundFiles()) {
        const std::string path = KESTR_ASSET_DIR "/Sounds/" + file;
        // Freed at the end of each pass, before Mix_CloseAudio runs.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(path.c_str()), Mix_FreeChunk);
        if (!chunk) {
            ADD_FAILURE() << file << ": " << Mix_GetError();
            // Going on lets one run report every file that fails to load.
            continue;
        }
        const std::span samples(reinterpret_cast<const int16_t*>(chunk->abuf), chunk->alen / sizeof(int16_t));
        EXPECT_TRUE(std::ranges::any_of(samples, [](int sample) { return sample > kAudibleSample; })) << file;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
