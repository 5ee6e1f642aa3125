// The audio device, through SDL_mixer. When there is none, it checks that sounds exist and plays nothing.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Mixer {
public:
    Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    void SetMusicPaused(bool paused) const;
    void PlayEffect(const std::string& name, int id);
    void StopEffect(int id) const;
    void StopAllEffects() const;
    void SetEffectsPaused(bool paused) const;
    void SetVolumes(float music, float effects) const;

private:
    static constexpr int kChannels = 16;

    struct Deleter {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    bool m_initialised;
    bool m_open;
    std::unique_ptr<Mix_Music, Deleter> m_music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Deleter>> m_effects;
    std::array<int, kChannels> m_effectIdByChannel{};
};

}  // namespace engine
