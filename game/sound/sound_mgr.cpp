// Starting and stopping sounds, and the events that need no voice. The voices are in sound_mgr_voices.cpp.
#include "game/sound/sound_mgr.h"

#include "common/bytes.h"
#include "game/settings/user_default.h"
#include "game/sound/chat_voice.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/core/values.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr int kVibrationMs = 200;

// One list of interfaces drives both folds, so Finalize takes off the same interfaces that Init
// put on. A further event interface needs an entry in HeardEvents as well as a base class.
template <class... Interfaces>
struct EventList {
    static void Register(CEvtProcesser& bus, CSoundMgr* listener) { (bus.RegEvtProcesser<Interfaces>(listener), ...); }
    static void Unregister(CEvtProcesser& bus, CSoundMgr* listener) {
        (bus.UnregEvtProcesser<Interfaces>(listener), ...);
    }
};
using HeardEvents = EventList<IEvtBaseInfo, IEvtGameProcess, IEvtSetting, IEvtClock, IEvtMingPai, IEvtCall, IEvtRob,
                              IEvtRise, IEvtGiveCard, IEvtBalance, IEvtAnimation, IEvtDeal>;

// The length is passed on as it came in the record, not measured from the text. The text view
// leaves out the last byte of the array.
void PostChatLine(const TCMD_SOUND_SC_CHAT& chat) {
    const engine::Ref<engine::Dictionary> line = new engine::Dictionary;
    line->SetInteger(kChatSoundIdKey, chat.soundId);
    line->SetInteger(kChatUserIdKey, chat.playerId);
    line->SetInteger(kChatLengthKey, chat.textLength);
    line->SetString(kChatTextKey, std::string(common::FieldText({chat.text, kMaxChatTextBytes})));
    engine::NotificationCenter::Shared().Post(kReceiveChatMSGNotification, line);
}

}  // namespace

// The audio player must be set before the listeners are registered, because handlers such as
// OnGameMessage and Vibrate use m_audio without a null check.
bool CSoundMgr::Init(IGameLogic& logic) {
    const VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    m_audio = &engine::AudioPlayer::Shared();
    m_audio->SetMusicVolume(VolumeToGain(settings.getSoundValue()));
    m_audio->SetEffectsVolume(VolumeToGain(settings.getEffectValue()));

    InitDataVister(logic);
    logic.RegGameMessageListener(*this);
    HeardEvents::Register(*logic.GetEvtProcesser(), this);
    return true;
}

// Unregistering needs m_logic, so it comes before FinalizeDataVister. Once m_audio is null,
// PlayGameSound answers kNotPlayed and StopRecorded does nothing.
void CSoundMgr::Finalize() {
    if (m_logic) {
        HeardEvents::Unregister(*m_logic->GetEvtProcesser(), this);
        m_logic->UnRegGameMessageListener(*this);
    }
    FinalizeDataVister();
    m_audio = nullptr;
}

BGSoundType CSoundMgr::GetBGSoundType(const std::string& name) {
    if (name == sound::kPlayingMusic || name == sound::kWaitingMusic) return BGSoundType::Music;
    return name == sound::kPlayingEffect ? BGSoundType::Effect : BGSoundType::None;
}

int CSoundMgr::PlayGameSound(const std::string& name, bool loop) {
    if (name.empty() || !m_audio) return kNotPlayed;

    const BGSoundType type = GetBGSoundType(name);
    if (type != BGSoundType::None) {
        // Ends a background that runs as an effect, and does so before the name is replaced, since
        // the old name is the key to it. At first the name is empty and matches no record.
        StopSound(m_backgroundName);
        m_backgroundName = name;
    }
    if (type == BGSoundType::Music) {
        m_audio->PlayMusic(name, loop);
        // Music gets no entry in m_effects, so StopSound does not reach it by name.
        return kMusicId;
    }
    const int id = m_audio->PlayEffect(name);
    // An entry outlives the sound itself, as nothing here removes it when the effect ends by
    // itself. An id given out again takes the new name.
    m_effects[id] = {name};
    return id;
}

void CSoundMgr::StopSound(const std::string& name) {
    StopRecorded([&](const std::string& recorded) { return recorded == name; });
}

// PlayGameSound records no empty name, so an empty argument matches every entry. With any other
// name the music plays on.
void CSoundMgr::StopAllSoundExcept(const std::string& name) {
    StopRecorded([&](const std::string& recorded) { return recorded != name; });
    if (name.empty() && m_audio) m_audio->StopMusic();
}

void CSoundMgr::StopAllSound() {
    StopAllSoundExcept({});
}

// Stops first and erases afterwards, so the map does not change under the loop. With {3: click, 4:
// deal, 5: click}, StopSound of click stops 3 and 5 and leaves {4: deal}.
void CSoundMgr::StopRecorded(const std::function<bool(const std::string& name)>& matches) {
    if (!m_audio) return;
    for (const auto& [id, effect] : m_effects) {
        if (matches(effect.name)) m_audio->StopEffect(id);
    }
    std::erase_if(m_effects, [&](const auto& entry) { return matches(entry.second.name); });
}

// Goes to the player directly and so also covers effects without a record, such as chat voices.
// Needs a running manager.
void CSoundMgr::StopAllEffects() {
    m_audio->StopAllEffects();
    m_effects.clear();
}

void CSoundMgr::Vibrate() {
    if (VADUserDefault::sharedUserDefault()->getVibrateEnable()) m_audio->Vibrate(kVibrationMs);
}

void CSoundMgr::OnGameMessage(const GameMessage& message) {
    const auto chat = message.As<TCMD_SOUND_SC_CHAT>();
    if (!chat) return;
    // Id 12 plays "12.ogg". An id outside 1 to 9999 gives no voice, but the line is still posted.
    // The voice bypasses PlayGameSound, so it is not recorded.
    if (chat->soundId > 0 && chat->soundId <= kMaxChatSoundId) m_audio->PlayEffect(sound::PhraseFile(chat->soundId));
    PostChatLine(*chat);
}

void CSoundMgr::OnNotifyBaseInfo() {
    PlayGameSound(sound::kWaitingMusic, true);
}

void CSoundMgr::OnGameStart() {
    PlayEffect(sound::kGameStart);
    // The switch stops only the previous background, so the start effect just begun is not cut
    // off.
    PlayGameSound(sound::kPlayingMusic, true);
}

void CSoundMgr::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END*) {
    PlayGameSound(sound::kWaitingMusic, true);
    Vibrate();
}

void CSoundMgr::OnSettingChangePlaySound() {
    // Spares a background that runs as an effect. Music is untouched, having no record.
    StopRecorded([&](const std::string& recorded) { return recorded != m_backgroundName; });
}

void CSoundMgr::OnSettingChangePlayBGSound() {
    StopSound(m_backgroundName);
}

void CSoundMgr::OnTimeAlert(ViewChair, ENM_CLOCK_EVENTID) {
    PlayEffect(sound::kClockAlert);
}

void CSoundMgr::OnDealStart() {
    Vibrate();
}

void CSoundMgr::OnPlayerGiveCardFailed(ViewChair, ENM_GIVECARD_FAILED_REASON reason, const STRUCT_CARD_HAND*) {
    if (reason == ENM_GIVECARD_FAILED_REASON::None) return;
    PlayEffect(sound::kWarning);
    Vibrate();
}

void CSoundMgr::OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND*) {
    PlayEffect(localWon ? sound::kWin : sound::kLose);
}

void CSoundMgr::OnAnimationFinish(ENM_ANIMATION animation, long) {
    // Stops by name because the id is not kept here; without a recorded deal sound nothing
    // happens.
    if (animation == ENM_ANIMATION::Deal) StopSound(sound::kDeal);
}

}  // namespace KT4PDDZ_NAMESPACE
