/*
 * Drives CSoundMgr with game events and compares what it plays, as text. Table stands in for the
 * game and owns the event bus, the seats and the users; the fixture connects the sound manager to
 * it and listens to the shared AudioPlayer. Fire, Play, Rob and Receive trigger something and
 * return the sounds noted since the last look, joined by spaces in the order they came. An
 * expected string therefore checks order and absence as well as names.
 */
#include "game/sound/sound_mgr.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "game/sound/chat_voice.h"
#include "hall/runtime/users/user_manager_inner.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/core/values.h"
#include "tests/game/sound/idle_game_logic.h"
#include "tests/support/files/local_settings.h"
#include "tests/support/game/card_text.h"
#include "tests/support/stage/stage.h"

namespace {

using namespace KT4PDDZ_NAMESPACE;
using engine::AudioEvent;
using engine::AudioPlayer;
using Act = ENM_GIVECARD_ACT;

constexpr ViewChair kMan = 1;  // The others are women.
constexpr ViewChair kEnemy = 3;

// Gives the sound manager the gender behind each view chair, which picks the Man_ or Woman_
// recordings. The remaining operations are stubs.
class Users : public LxGame::CUserManagerInner {
public:
    Users() {
        for (const ViewChair view : kAllSeats) {
            LxGame::GAME_PLAYER_INFO info{};
            info.gender = view == kMan ? 'M' : 'F';
            m_atView[view].Initialize(info);
        }
    }

    // A view chair that is no seat gives null instead of reading past the array.
    LxGame::IUser* GetPlayerByViewSeat(int16_t view) override { return IsSeat(view) ? &m_atView[view] : nullptr; }

    void ChangeStanderby2Player() override {}
    void SetGameStart() override {}
    void SetGameEnd() override {}
    void SetGameReady() override {}
    void SetPlayerTrusteeStatus(int8_t, int32_t) override {}
    int GetMinPlayerCount() const override { return kSeatCount; }
    int32_t GetRoomType() const override { return 0; }
    int32_t GetTicket() const override { return 0; }
    int32_t GetUpperLimit() const override { return 0; }
    int32_t GetLowerLimit() const override { return 0; }

private:
    std::array<LxGame::CUser, kSeatCount> m_atView;
};

// A full table whose chairs equal its view chairs.
struct Table : IdleGameLogic {
    // Each chair gets its own player id, 10001 for chair 0, 10002 for chair 1 and so on, and the
    // same number as chair and view chair.
    Table() {
        for (const Chair chair : kAllSeats) seats.AddPlayerInfo(10001 + chair, chair, chair);
    }

    CEvtProcesser* GetEvtProcesser() override { return &bus; }
    CUserInfoMgr* GetUserInfoMgr() override { return &seats; }
    CGameInfoMgr* GetGameInfoMgr() override { return &records; }
    LxGame::IUserManager* GetUserMgr() override { return &users; }
    // Kept so that Receive can hand messages over directly. Unregistering sets it back to null,
    // which shows that the manager has let go.
    void RegGameMessageListener(IGameMessageListener& added) override { listener = &added; }
    void UnRegGameMessageListener(IGameMessageListener&) override { listener = nullptr; }
    bool IsViewChairEnemy(ViewChair view) override { return view == kEnemy; }
    // Adding kSeatCount - 1 instead of subtracting 1 keeps the sum from going negative: with four
    // seats, chair 0 gives 3 % 4 = 3.
    Chair GetChairPreTurn(Chair chair) override { return (chair + kSeatCount - 1) % kSeatCount; }
    Chair GetChairNextTurn(Chair chair) override { return (chair + 1) % kSeatCount; }

    CEvtProcesser bus;
    CUserInfoMgr seats;
    CGameInfoMgr records;
    Users users;
    IGameMessageListener* listener = nullptr;
};

class SoundMgr : public testing::Test {
protected:
    // The settings are in place before InitModule, so the module starts with them. The effect
    // volume is left at its default on purpose, and the first test checks both.
    SoundMgr() {
        m_settings->setSoundValue(25);
        m_settings->setVibrateEnable(true);
        AudioPlayer::Shared().SetObserver([this](const AudioEvent& event) { Note(event); });
        m_sound.InitModule(m_table);
    }

    // The player and the notification centre are shared and outlive the fixture, while their
    // callbacks hold pointers into it or into a test, so they must be removed here. Finalizing
    // comes first, while the table still exists. One test has already finalized by then, so a
    // second call must do no harm.
    ~SoundMgr() override {
        m_sound.FinalizeModule();
        engine::NotificationCenter::Shared().RemoveAll(this);
        AudioPlayer::Shared().SetObserver({});
    }

    // What was heard since the last call.
    std::string Heard() { return std::exchange(m_heard, {}); }

    // The event is handled before ProcessEvt returns, so its sounds are already noted. Sounds left
    // over from earlier calls would be included, which is why some tests call Heard first.
    template <class Operation, class... Args>
    std::string Fire(Operation operation, const Args&... args) {
        m_table.bus.ProcessEvt(operation, args...);
        return Heard();
    }

    // Writes the act and the hand into the seat before firing, so the manager finds the same state
    // there as in the event. A view chair without a seat skips this and still fires. With 10 cards
    // left by default, no low-card warning mixes into the result.
    std::string Play(ViewChair view, const char* faces, Act act = Act::Play, std::uint8_t cardsLeft = 10) {
        const STRUCT_CARD_HAND hand = test::Hand(faces);
        const STRUCT_CARD_SET left{cardsLeft};
        if (auto* seat = m_table.seats.GetPlayerInfoByViewChair(view)) {
            seat->acts.giveCard = act;
            seat->lastHand = hand;
        }
        return Fire(&IEvtGiveCard::OnPlayerGiveCard, view, act, &hand, &left);
    }

    // Has no check for a missing seat, so the view chair must be a real one.
    std::string Rob(ViewChair view, ENM_ROB_ACT act) {
        m_table.seats.GetPlayerInfoByViewChair(view)->acts.rob = act;
        return Fire(&IEvtRob::OnPlayerRob, view, act, kNoChair);
    }

    // Needs a registered listener, so it works between InitModule and FinalizeModule. The bytes
    // must form a readable message, or value() throws.
    std::string Receive(const std::vector<uint8_t>& message) {
        m_table.listener->OnGameMessage(GameMessage::From(message).value());
        return Heard();
    }

    // Members are destroyed in reverse order, so m_sound goes before the m_table it was
    // initialized with.
    test::LocalSettings m_settings;
    Table m_table;
    CSoundMgr m_sound;
    test::Stage m_stage;

private:
    // Turns one audio event into a word. A stop event carries just the number of the effect, so
    // the name is remembered when the effect starts and looked up when it stops. Kinds not listed,
    // such as changes that make no sound, are left out.
    void Note(const AudioEvent& event) {
        const auto add = [&](const std::string& text) { m_heard += (m_heard.empty() ? "" : " ") + text; };
        switch (event.kind) {
            case AudioEvent::Kind::Effect: add(m_names[event.value] = event.name); break;
            case AudioEvent::Kind::Music: add((event.value ? "loop:" : "once:") + event.name); break;
            case AudioEvent::Kind::StopEffect: add("stop:" + m_names[event.value]); break;
            case AudioEvent::Kind::StopAllEffects: add("hush"); break;
            case AudioEvent::Kind::StopMusic: add("stop:music"); break;
            case AudioEvent::Kind::Vibrate: add("buzz:" + std::to_string(event.value)); break;
            default: break;
        }
    }

    std::map<int, std::string> m_names;
    std::string m_heard;
};

TEST_F(SoundMgr, AccompaniesAHandUntilItIsFinalized) {
    // The value 25 set by the fixture becomes 0.25, and the untouched default of 40 becomes 0.4.
    EXPECT_FLOAT_EQ(AudioPlayer::Shared().MusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioPlayer::Shared().EffectsVolume(), 0.4f);
    EXPECT_EQ(Fire(&IEvtBaseInfo::OnNotifyBaseInfo), "loop:bg_wait.ogg");
    EXPECT_EQ(Fire(&IEvtGameProcess::OnGameStart), "game_start.ogg loop:bg_playing.ogg");
    EXPECT_EQ(Fire(&IEvtDeal::OnDealStart), "buzz:200");
    // Running out of time is voiced as a refusal and does not vibrate, unlike the real call that
    // follows.
    EXPECT_EQ(Fire(&IEvtCall::OnPlayerCall, 0, ENM_CALL_ACT::TimeOut), "Woman_bujiao.wav");
    EXPECT_EQ(Fire(&IEvtCall::OnPlayerCall, kMan, ENM_CALL_ACT::Call), "Man_jiaodizhu.wav buzz:200");
    EXPECT_EQ(Fire(&IEvtRise::OnPlayerRise, kMan, ENM_RISE_ACT::Double), "Man_jiabei.wav");
    EXPECT_EQ(Fire(&IEvtRise::OnPlayerRise, 2, ENM_RISE_ACT::NoChoice), "Woman_bujiabei.wav");
    EXPECT_EQ(Fire(&IEvtMingPai::OnPlayerMingpai, kMan, ENM_MINGPAI_STATUS::AfterDeal), "Man_mingpai.wav");
    EXPECT_EQ(Fire(&IEvtClock::OnTimeAlert, 2, ENM_CLOCK_EVENTID::GiveCard), "daoshu5.wav");
    EXPECT_EQ(Fire(&IEvtGiveCard::OnPlayerGiveCardFailed, 0, ENM_GIVECARD_FAILED_REASON::NotLarger, nullptr),
              "cuowu02.ogg buzz:200");
    EXPECT_EQ(Fire(&IEvtBalance::OnBalanceNormalEnd, false, nullptr), "Lose.ogg");
    m_settings->setVibrateEnable(false);
    EXPECT_EQ(Fire(&IEvtGameProcess::OnLogicGameEnd, nullptr), "loop:bg_wait.ogg");

    m_sound.FinalizeModule();
    // After finalizing, a direct request is refused with -1, and events on the bus no longer reach
    // the manager.
    EXPECT_EQ(m_sound.PlayGameSound("Win.ogg", false), -1);
    EXPECT_EQ(Fire(&IEvtCall::OnPlayerCall, kMan, ENM_CALL_ACT::Call), "");
    EXPECT_EQ(m_table.listener, nullptr);
}

TEST_F(SoundMgr, StopsSoundsByName) {
    EXPECT_EQ(m_sound.PlayGameSound("", true), -1);
    // Effects return a positive handle, whereas bg_wait.ogg further down is played as music and
    // returns 0.
    for (const char* name : {"bg_playing2.ogg", "fapai_001.ogg", "Win.ogg"}) {
        EXPECT_GT(m_sound.PlayGameSound(name, true), 0);
    }
    // Throws away the three starts, so the next strings show nothing but stops.
    Heard();
    EXPECT_EQ(Fire(&IEvtAnimation::OnAnimationFinish, ENM_ANIMATION::Deal, 0L), "stop:fapai_001.ogg");
    // Win.ogg stops here while bg_playing2.ogg plays on.
    EXPECT_EQ(Fire(&IEvtSetting::OnSettingChangePlaySound), "stop:Win.ogg");

    EXPECT_EQ(m_sound.PlayGameSound("bg_wait.ogg", false), 0);
    m_sound.PlayGameSound("Lose.ogg", false);
    m_sound.StopAllSound();
    // Starting bg_wait.ogg first ends bg_playing2.ogg. StopAllSound then stops Lose.ogg and the
    // music, and leaves out the two effects that had already ended.
    EXPECT_EQ(Heard(), "stop:bg_playing2.ogg once:bg_wait.ogg Lose.ogg stop:Lose.ogg stop:music");
}

TEST_F(SoundMgr, TellsTheRobsApart) {
    // The caller is chair 2, so chair 3 is asked first and the caller last. The three robs end in
    // 0, 1 and 2; the refusal before them uses up no number.
    m_table.records.GetGameStatusClient()->callerChair = 2;
    EXPECT_EQ(Rob(3, ENM_ROB_ACT::NoRob), "Woman_buqiang.wav");
    EXPECT_EQ(Rob(0, ENM_ROB_ACT::Rob), "Woman_qiangdizhu0.wav buzz:200");
    EXPECT_EQ(Rob(1, ENM_ROB_ACT::Rob), "Man_qiangdizhu1.wav buzz:200");
    EXPECT_EQ(Rob(2, ENM_ROB_ACT::Rob), "Woman_qiangdizhu2.wav buzz:200");
}

TEST_F(SoundMgr, NamesEveryKindOfHand) {
    // An optional effect for the kind of hand comes before the voice. 3333 and wwWW share
    // zhadan.ogg but differ in the spoken line.
    const std::pair<const char*, std::string> cases[] = {
        {"A", "Man_1.wav"},
        {"WW", "Man_dui15.mp3"},
        {"333", "Man_sange.wav"},
        {"333 44", "Man_sandaiyidui.wav"},
        {"34567", "shunzi.ogg Man_shunzi.wav"},
        {"33 44 55", "shunzi.ogg Man_liandui.wav"},
        {"333 444", "shunzi.ogg Man_sanshun.wav"},
        {"333 444 55 66", "feiji.ogg Man_feiji.wav"},
        {"3333", "zhadan.ogg Man_zhadan.wav"},
        {"wwWW", "zhadan.ogg Man_wangzha.wav"},
    };
    // Just one seat plays here, so there is no play by a neighbour to top, and the voice names the
    // hand itself.
    for (const auto& [faces, sounds] : cases) EXPECT_EQ(Play(kMan, faces), "hush chupai.ogg " + sounds);
    EXPECT_EQ(Play(0, "7", Act::TrusteePlay), "hush beichupai01.ogg Woman_7.wav");
    // A hand without a recognized kind still makes the sound of cards being played, but nobody
    // speaks.
    EXPECT_EQ(Play(0, "?"), "hush chupai.ogg");
    EXPECT_EQ(Play(kNoChair, "7"), "");

    std::set<std::string> passes;
    // The line for a pass varies. If the four are equally likely, 200 passes miss one of them with
    // a chance of about 4 * 0.75^200, far below one in a billion. Comparing whole sets also
    // catches an unexpected fifth name.
    for (int pass = 0; pass < 200; ++pass) passes.insert(Play(kMan, "", Act::Pass));
    EXPECT_EQ(passes, (std::set<std::string>{"hush Man_buyao1.wav", "hush Man_buyao2.wav", "hush Man_buyao3.wav",
                                             "hush Man_buyao4.wav"}));
}

TEST_F(SoundMgr, BoastsMoreWithEachPlayToppedInARow) {
    // Opens the run and tops nothing, so the next play is the first boast. The boasts climb from
    // dani1 to dani3 and stay there for the fourth play in a row.
    Play(3, "333");
    EXPECT_EQ(Play(0, "444"), "hush chupai.ogg Woman_dani1.wav");
    EXPECT_EQ(Play(1, "555"), "hush chupai.ogg Man_dani2.wav");
    EXPECT_EQ(Play(2, "666"), "hush chupai.ogg Woman_dani3.wav");
    EXPECT_EQ(Play(3, "777"), "hush chupai.ogg Woman_dani3.wav");
    // A pass breaks the run, so the 888 after it is named as a plain triple.
    Play(0, "", Act::Pass);
    EXPECT_EQ(Play(1, "888"), "hush chupai.ogg Man_sange.wav");
    // A bomb keeps its own effect and voice even though it tops the 888.
    EXPECT_EQ(Play(2, "3333"), "hush chupai.ogg zhadan.ogg Woman_zhadan.wav");
}

TEST_F(SoundMgr, WarnsWhenAnOpponentRunsLow) {
    const auto warns = [&](ViewChair view, const char* faces, std::uint8_t left) {
        // The warning is the last sound of a play, so checking the end of the string is enough.
        return Play(view, faces, Act::Play, left).ends_with("cuowu02.ogg");
    };
    EXPECT_FALSE(warns(kEnemy, "3", 6));
    // Five cards left is the limit: 6 stays quiet and 5 warns. The triple with 2 left brings no
    // warning, while the single with 1 left does.
    EXPECT_TRUE(warns(kEnemy, "3", 5));
    EXPECT_FALSE(warns(kEnemy, "333", 2));
    EXPECT_TRUE(warns(kEnemy, "3", 1));
    // kMan is no enemy in this table, so his last card is no cause for a warning.
    EXPECT_FALSE(warns(kMan, "3", 1));
}

TEST_F(SoundMgr, SpeaksAChatLineAndPassesItOn) {
    engine::Ref<engine::Dictionary> line;
    engine::NotificationCenter::Shared().Observe(this, "receiveChatMSGNotification", [&](engine::Object* payload) {
        line = dynamic_cast<engine::Dictionary*>(payload);
    });
    TCMD_SOUND_SC_CHAT chat{.playerId = 7, .soundId = 1003, .text = "hi", .textLength = 2};
    // One byte short of the full structure, the message is dropped whole: no sound and no
    // notification.
    EXPECT_EQ(Receive(Encode(chat, sizeof chat - 1)), "");
    EXPECT_FALSE(line);

    EXPECT_EQ(Receive(Encode(chat)), "1003.ogg");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetInt("soundID"), 1003);
    EXPECT_EQ(line->GetInt("userID"), 7);
    EXPECT_EQ(line->GetInt("msgLength"), 2);
    EXPECT_EQ(line->GetString("msg"), "hi");

    // 12000 is no stock phrase, so nothing is played, yet the line is still passed on.
    chat.soundId = 12000;
    // Fills the text to its last byte, leaving no closing zero. textLength still says 2, but all
    // 512 characters arrive, so the reader must stop at the end of the array and does not cut the
    // text to that length.
    std::ranges::fill(chat.text, 'x');
    EXPECT_EQ(Receive(Encode(chat)), "");
    EXPECT_EQ(line->GetString("msg"), std::string(512, 'x'));
}

}  // namespace
