/*
 * Passes requests for sound to a mixer that is opened only when something is first played, and
 * tells an observer about them. Plays, stops, pauses and vibrations are reported whether or not a
 * mixer exists; volume changes are not. Volumes are kept here, so they outlive the mixer.
 */
#include "platform/engine/audio/audio_player.h"

#include <algorithm>

#include "platform/engine/backend/mixer.h"

namespace engine {

using Kind = AudioEvent::Kind;

AudioPlayer::AudioPlayer() = default;
// Defined here because the header only declares Mixer, and deleting it through the unique_ptr
// needs the full type.
AudioPlayer::~AudioPlayer() = default;

AudioPlayer& AudioPlayer::Shared() {
    static auto* player = new AudioPlayer;
    return *player;
}

void AudioPlayer::PlayMusic(const std::string& name, bool loop) {
    m_currentMusic = name;
    OpenMixer().PlayMusic(name, loop);
    Report({Kind::Music, name, loop});
}

void AudioPlayer::StopMusic() {
    m_currentMusic.clear();
    if (m_mixer) m_mixer->StopMusic();
    Report({Kind::StopMusic});
}

void AudioPlayer::PauseMusic() {
    if (m_mixer) m_mixer->SetMusicPaused(true);
    // Effects report the same kind without a name; while music is set, its name tells the two
    // apart.
    Report({Kind::Pause, m_currentMusic});
}

void AudioPlayer::ResumeMusic() {
    if (m_mixer) m_mixer->SetMusicPaused(false);
    Report({Kind::Resume, m_currentMusic});
}

int AudioPlayer::PlayEffect(const std::string& name) {
    // Starts at 1. End does not reset the counter, so ids stay unique when the mixer is opened
    // again.
    const int id = ++m_lastEffectId;
    OpenMixer().PlayEffect(name, id);
    Report({Kind::Effect, name, id});
    return id;
}

void AudioPlayer::StopEffect(int id) {
    if (m_mixer) m_mixer->StopEffect(id);
    Report({.kind = Kind::StopEffect, .value = id});
}

void AudioPlayer::StopAllEffects() {
    if (m_mixer) m_mixer->StopAllEffects();
    Report({Kind::StopAllEffects});
}

void AudioPlayer::PauseAllEffects() {
    if (m_mixer) m_mixer->SetEffectsPaused(true);
    Report({Kind::Pause});
}

void AudioPlayer::ResumeAllEffects() {
    if (m_mixer) m_mixer->SetEffectsPaused(false);
    Report({Kind::Resume});
}

void AudioPlayer::SetMusicVolume(float volume) {
    // Clamped and kept even without a mixer: 1.5 becomes 1, and OpenMixer applies it later.
    m_musicVolume = std::clamp(volume, 0.F, 1.F);
    if (m_mixer) m_mixer->SetVolumes(m_musicVolume, m_effectsVolume);
}

void AudioPlayer::SetEffectsVolume(float volume) {
    m_effectsVolume = std::clamp(volume, 0.F, 1.F);
    if (m_mixer) m_mixer->SetVolumes(m_musicVolume, m_effectsVolume);
}

void AudioPlayer::Vibrate(int milliseconds) {
    Report({.kind = Kind::Vibrate, .value = milliseconds});
}

void AudioPlayer::End() {
    m_currentMusic.clear();
    m_mixer.reset();
}

// Only the two Play methods come through here; the others leave a closed mixer closed, so a pause
// made before then is not remembered.
Mixer& AudioPlayer::OpenMixer() {
    if (!m_mixer) {
        m_mixer = std::make_unique<Mixer>();
        m_mixer->SetVolumes(m_musicVolume, m_effectsVolume);
    }
    return *m_mixer;
}

void AudioPlayer::Report(const AudioEvent& event) const {
    if (m_observer) m_observer(event);
}

}  // namespace engine
