// The table's sound: music, effects, the players' voices and vibration, driven by the game's events.
// The screens play their own sounds through PlayGameSound. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "game/hub/module_base.h"
#include "game/round/events/round_events.h"
#include "game/round/records/data_vister.h"
#include "game/sound/voice_tables.h"

namespace engine {
class AudioPlayer;
}

namespace KT4PDDZ_NAMESPACE {

enum class BGSoundType { None = 0, Effect = 1, Music = 2 };

struct STRUCT_SOUND_INFO {
    std::string name;
};

class CSoundMgr : public CModuleBase,
                  public CDataVister,
                  public IGameMessageListener,
                  public IEvtBaseInfo,
                  public IEvtGameProcess,
                  public IEvtSetting,
                  public IEvtClock,
                  public IEvtDeal,
                  public IEvtMingPai,
                  public IEvtCall,
                  public IEvtRob,
                  public IEvtRise,
                  public IEvtGiveCard,
                  public IEvtBalance,
                  public IEvtAnimation {
public:
    static constexpr int kMusicId = 0;
    static constexpr int kNotPlayed = -1;

    static BGSoundType GetBGSoundType(const std::string& name);

    // Gives the effect's id. Only music loops. An empty name plays nothing, nor does a manager that is not running.
    int PlayGameSound(const std::string& name, bool loop);
    void StopSound(const std::string& name);
    // An empty name spares nothing, not even the music.
    void StopAllSoundExcept(const std::string& name);
    void StopAllSound();

    bool Init(IGameLogic& logic) override;
    void Finalize() override;

    void OnGameMessage(const GameMessage& message) override;
    void OnNotifyBaseInfo() override;
    void OnGameStart() override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnSettingChangePlaySound() override;
    void OnSettingChangePlayBGSound() override;
    void OnTimeAlert(ViewChair view, ENM_CLOCK_EVENTID event) override;
    void OnDealStart() override;
    void OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) override;
    void OnPlayerCall(ViewChair view, ENM_CALL_ACT act) override;
    void OnPlayerRob(ViewChair view, ENM_ROB_ACT act, ViewChair candidate) override;
    void OnPlayerRise(ViewChair view, ENM_RISE_ACT act) override;
    void OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                          const STRUCT_CARD_SET* cardsLeft) override;
    void OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                const STRUCT_CARD_HAND* hand) override;
    void OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) override;
    void OnAnimationFinish(ENM_ANIMATION animation, long value) override;

private:
    void PlayEffect(const std::string& name) { PlayGameSound(name, false); }
    void StopRecorded(const std::function<bool(const std::string& name)>& matches);
    void StopAllEffects();
    void Vibrate();

    // Nothing for an empty seat.
    std::optional<Gender> GenderAt(ViewChair view) const;
    void Say(ViewChair view, const Voice& voice);
    Voice RobVoice(ViewChair view) const;
    Voice HandVoice(ViewChair view, const STRUCT_CARD_HAND& hand) const;
    int CountToppedPlays(ViewChair view, ENM_HAND_TYPE type) const;

    engine::AudioPlayer* m_audio = nullptr;
    std::map<int, STRUCT_SOUND_INFO> m_effects;  // By id: what was started and has not been stopped.
    std::string m_backgroundName;
};

}  // namespace KT4PDDZ_NAMESPACE
