// The audio device, through SDL_mixer. When there is none, it checks that sounds exist and plays nothing.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "platform/engine/backend/effect_cache.h"

namespace engine {

class Mixer {
public:
    // About 24 s of sound in the mixer's form: more than a hand speaks, and a wave is quickly decoded again.
    static constexpr std::size_t kEffectBudget = 1024 * 1024;
    // Decoded, some six minutes: far longer than any effect. A small file may hold hours of sound.
    static constexpr std::size_t kLongestEffect = 16 * 1024 * 1024;

    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused);
    void PlayEffect(const std::string& name, int id);
    void StopEffect(int id) const;
    void StopAllEffects() const;
    void SetEffectsPaused(bool paused) const;
    // Music at no volume is paused, so that nothing decodes what nobody hears; it goes on when it is turned up.
    void SetVolumes(float music, float effects);

private:
    static constexpr int kChannels = 16;

    struct Deleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
    };

    bool IsSounding(const Mix_Chunk& chunk) const;
    void FollowMusicState() const;

    bool m_initialised;
    bool m_open;
    std::unique_ptr<SDL_RWops, Deleter> m_musicFile;  // which the music reads as it plays, and so outlives it
    std::unique_ptr<Mix_Music, Deleter> m_music;
    EffectCache m_effects;
    std::set<std::string> m_overlong;  // decoded once, and found longer than any effect
    std::array<int, kChannels> m_effectIdByChannel{};
    bool m_musicPaused = false;
    bool m_musicSilent = false;
};

}  // namespace engine
