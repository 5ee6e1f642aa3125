// Passes audio calls on to the game's audio engine, if it lent one, and turns the engine's callbacks into events.
#pragma once

#include "hall/api/modules/audio_engine_proxy.h"
#include "hall/api/modules/module_impl.h"

namespace LxGame {

// Has two faces: modules use it as IAudioEngineProxy, while the engine sees just its
// IAudioEngineEvent side.
class CAudioEngineProxy final : public TEventProducerImpl<TModuleImpl<IAudioEngineProxy, CAudioEngineProxy>>,
                                public IAudioEngineEvent {
public:
    // The engine is borrowed and not deleted here, so it must outlive the proxy's use of it;
    // passing null detaches it.
    void Initialize(IAudioEngine* engine) override { m_engine = engine; }
    // The handler is the proxy itself, so the pointer is valid no longer than the proxy lives.
    IAudioEngineEvent* GetAudioEngineEventHandler() override { return this; }

    bool PreloadEffect(const char* path) override;
    int PlayEffect(const char* path, int loops) override;
    void UnloadEffect(const char* path) override;
    void SetEffectPaused(int effect, bool paused) override;
    void SetEffectVolume(int effect, float volume) override;
    float GetEffectVolume(int effect) override;
    bool GetEffectPaused(int effect) override;
    void StopEffect(int effect) override;
    bool IsEffectPlaying(int effect) override;
    bool PlayBGM(const char* path, int loops) override;
    void StopBGM() override;
    void SetBGMPaused(bool paused) override;
    float GetBGMVolume() override;
    void SetBGMVolume(float volume) override;

    void OnEffectPlayEnd(int effect) override;
    void OnBGMPlayEnd() override;

private:
    // Null until Initialize gives an engine, which is why each forwarding call tests it first.
    IAudioEngine* m_engine = nullptr;
};

}  // namespace LxGame
