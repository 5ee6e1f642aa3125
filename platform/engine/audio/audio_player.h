// One music stream, effects by id, and vibration. Without an audio device everything works, silently.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Mixer;

// What the player was asked to do, for whoever watches it.
struct AudioEvent {
    enum class Kind { Music, Effect, StopMusic, StopEffect, StopAllEffects, Pause, Resume, Vibrate };

    Kind kind;
    std::string name{};  // Music, Effect
    int value = 0;       // Music: 1 when it loops. Effect, StopEffect: the id. Vibrate: milliseconds.
};

class AudioPlayer {
public:
    static AudioPlayer& Shared();

    // Replaces the music that plays. Names are resource names.
    void PlayMusic(const std::string& name, bool loop);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();

    // Gives the effect's id: above 0 and never used twice.
    int PlayEffect(const std::string& name);
    void StopEffect(int id);
    void StopAllEffects();
    void PauseAllEffects();
    void ResumeAllEffects();

    // From 0 to 1.
    void SetMusicVolume(float volume);
    void SetEffectsVolume(float volume);
    float MusicVolume() const { return m_musicVolume; }
    float EffectsVolume() const { return m_effectsVolume; }

    // A desktop has nothing to shake: only the observer hears of it.
    void Vibrate(int milliseconds);

    // Stops everything and closes the device; the next sound opens it again.
    void End();

    void SetObserver(std::function<void(const AudioEvent&)> observer) { m_observer = std::move(observer); }

private:
    AudioPlayer();
    ~AudioPlayer();
    Mixer& OpenMixer();
    void Report(const AudioEvent& event) const;

    std::unique_ptr<Mixer> m_mixer;
    std::function<void(const AudioEvent&)> m_observer;
    std::string m_currentMusic;
    float m_musicVolume = 1;
    float m_effectsVolume = 1;
    int m_lastEffectId = 0;
};

}  // namespace engine
