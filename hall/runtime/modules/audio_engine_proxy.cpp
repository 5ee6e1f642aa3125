/*
 * Stands between the hall's modules and the audio engine. Calls go down to the engine held in
 * m_engine, and without one they do nothing or return false, zero or kNoEffect. The two callbacks
 * at the end go the other way, from the engine to the listeners subscribed here.
 */
#include "hall/runtime/modules/audio_engine_proxy.h"

namespace LxGame {

bool CAudioEngineProxy::PreloadEffect(const char* path) {
    return m_engine && m_engine->PreloadEffect(path);
}

int CAudioEngineProxy::PlayEffect(const char* path, int loops) {
    return m_engine ? m_engine->PlayEffect(path, loops) : kNoEffect;
}

void CAudioEngineProxy::UnloadEffect(const char* path) {
    if (m_engine) m_engine->UnloadEffect(path);
}

void CAudioEngineProxy::SetEffectPaused(int effect, bool paused) {
    if (m_engine) m_engine->SetEffectPaused(effect, paused);
}

void CAudioEngineProxy::SetEffectVolume(int effect, float volume) {
    if (m_engine) m_engine->SetEffectVolume(effect, volume);
}

// A result of 0.0 can mean a silent effect as well as an absent engine, so it does not tell
// whether an engine is there.
float CAudioEngineProxy::GetEffectVolume(int effect) {
    return m_engine ? m_engine->GetEffectVolume(effect) : 0.0f;
}

bool CAudioEngineProxy::GetEffectPaused(int effect) {
    return m_engine && m_engine->GetEffectPaused(effect);
}

void CAudioEngineProxy::StopEffect(int effect) {
    if (m_engine) m_engine->StopEffect(effect);
}

bool CAudioEngineProxy::IsEffectPlaying(int effect) {
    return m_engine && m_engine->IsEffectPlaying(effect);
}

bool CAudioEngineProxy::PlayBGM(const char* path, int loops) {
    return m_engine && m_engine->PlayBGM(path, loops);
}

void CAudioEngineProxy::StopBGM() {
    if (m_engine) m_engine->StopBGM();
}

void CAudioEngineProxy::SetBGMPaused(bool paused) {
    if (m_engine) m_engine->SetBGMPaused(paused);
}

float CAudioEngineProxy::GetBGMVolume() {
    return m_engine ? m_engine->GetBGMVolume() : 0.0f;
}

void CAudioEngineProxy::SetBGMVolume(float volume) {
    if (m_engine) m_engine->SetBGMVolume(volume);
}

// The engine calls this through the pointer from GetAudioEngineEventHandler; listeners get the
// effect number unchanged.
void CAudioEngineProxy::OnEffectPlayEnd(int effect) {
    FireEvent(&IAudioEngineProxyEvent::OnEffectPlayEnd, effect);
}

void CAudioEngineProxy::OnBGMPlayEnd() {
    FireEvent(&IAudioEngineProxyEvent::OnBGMPlayEnd);
}

}  // namespace LxGame
