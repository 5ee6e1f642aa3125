// An audio engine that a game may lend to the hall, and the module that stands in front of it.
#pragma once

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"

namespace LxGame {

class IAudioEngine {
public:
    static constexpr int kNoEffect = -1;

    virtual ~IAudioEngine() = default;

    virtual bool PreloadEffect(const char* path) = 0;
    // Answers the id of the playing effect, or kNoEffect.
    virtual int PlayEffect(const char* path, int loops) = 0;
    virtual void UnloadEffect(const char* path) = 0;
    virtual void SetEffectPaused(int effect, bool paused) = 0;
    virtual void SetEffectVolume(int effect, float volume) = 0;
    virtual float GetEffectVolume(int effect) = 0;
    virtual bool GetEffectPaused(int effect) = 0;
    virtual void StopEffect(int effect) = 0;
    virtual bool IsEffectPlaying(int effect) = 0;
    virtual bool PlayBGM(const char* path, int loops) = 0;
    virtual void StopBGM() = 0;
    virtual void SetBGMPaused(bool paused) = 0;
    virtual float GetBGMVolume() = 0;
    virtual void SetBGMVolume(float volume) = 0;
};

class IAudioEngineEvent {
public:
    virtual ~IAudioEngineEvent() = default;
    virtual void OnEffectPlayEnd(int effect) = 0;
    virtual void OnBGMPlayEnd() = 0;
};

// Offers the engine's own operations, and is silent while it has no engine.
class IAudioEngineProxy : public IGameObject, public IEventProducer, public IAudioEngine {
public:
    static constexpr uint32_t kModuleId = kAudioEngineProxyModuleId;

    virtual void Initialize(IAudioEngine* engine) = 0;
    // The engine's owner connects this to the engine.
    virtual IAudioEngineEvent* GetAudioEngineEventHandler() = 0;
};

class IAudioEngineProxyEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kAudioEngineProxyEventId;
    virtual void OnEffectPlayEnd(int /*effect*/) {}
    virtual void OnBGMPlayEnd() {}
};

}  // namespace LxGame
