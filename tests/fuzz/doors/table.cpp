// Game messages into the hub with the table on stage, mixed with the taps of a player and the passing of time.
#include <filesystem>

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/clock.h"
#include "practice/table/game_messages.h"
#include "practice/table/game_table.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/steps.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/stage/stage.h"
#include "tests/support/table/table_screen.h"
#include "ui/table/play_game_scene.h"

namespace fuzz {
namespace {

using LxGame::GameCommand;
using test::ScriptedHub;
namespace message = practice::message;

// Step::As takes the step's byte modulo Count, so Count has to stay last. A new kind changes what
// the bytes of existing inputs mean.
enum class TableStep : uint8_t {
    Message,  // the two ids and the body; the length is filled in
    Bytes,    // a message as it is
    Wait,     // so many quarters of a second
    Button,   // a tap on one of the buttons that are shown
    Tap,      // x and y in units of four points
    Player,   // one of kPlayerNews, and the chair
    Talk,     // a line of the hall's chat
    Count,
};

constexpr Chair kLocalChair = 2;
// A message starts with two id bytes and four of length, so the body begins at offset 6.
// MessageStep drops the length, and Play builds the head again through test::Body.
constexpr size_t kIdsSize = 2;
constexpr size_t kHeadSize = 6;
constexpr GameCommand kPlayerNews[] = {GameCommand::PlayerReady, GameCommand::PlayerOffline, GameCommand::PlayerReplay,
                                       GameCommand::PlayerExit};

practice::TableSetup Setup(uint32_t seed = 0) {
    practice::TableSetup setup{.players = {}, .humanChair = kLocalChair, .sceneId = kJuniorSceneId, .baseMultiple = 5};
    for (Chair chair : kAllSeats) setup.players[chair] = {ScriptedHub::UinAt(chair), static_cast<int16_t>(10 + chair)};
    setup.seed = seed;
    return setup;
}

// The message must have its full six-byte head, or first and subspan run out of range. One of 10
// bytes becomes a step with 6 bytes of data: the two ids and four of body.
Step MessageStep(common::ByteView message) {
    common::ByteWriter data;
    return MakeStep(TableStep::Message, data.Put(message.first(kIdsSize)).Put(message.subspan(kHeadSize)).View());
}

// Plays a hand among robots, and cuts it into inputs that each begin with a snapshot.
class HandRecorder : private practice::TableListener {
public:
    // The constructor does all the work, so a temporary is enough. The table gets a listener whose
    // m_steps is not built yet, because m_steps is declared after m_table; the table's calls
    // therefore start in the body.
    HandRecorder(uint32_t seed, std::vector<common::Bytes>& seeds) : m_table(Setup(seed), *this) {
        m_table.Welcome();
        m_table.OnHumanMessage(test::Body{54, 101}.Int(kHeadSize).bytes);  // "the base information has come"
        m_table.OnHumanReady();
        // From here no call stands for the player: the loop just lets time pass until OnHandEnded
        // sets m_ended.
        m_table.OnHumanAway();
        while (!m_ended) {
            m_clock.Advance(std::chrono::seconds(1));
            m_table.Update();
            // One Update can report several messages, so an input may hold more than 24 recorded
            // steps. The end of the hand forces a cut as well, and the last, shorter stretch is
            // kept.
            if (m_steps.size() < kStepsPerSeed && !m_ended) continue;
            m_steps.push_back(MakeStep(TableStep::Button, common::BytesOf(seed)));
            // 140 quarters are 35 seconds. The wait follows a tap on a button, so each input also
            // runs on past its recorded messages.
            m_steps.push_back(MakeStep(TableStep::Wait, common::Bytes{kLongerThanATurn}));
            seeds.push_back(JoinSteps(m_steps));
            // The next input will be played at a fresh table, which knows nothing of the messages
            // before the cut. The snapshot gives it the state of the hand at this moment.
            m_steps = {MessageStep(message::Snapshot(m_table.Hand(), kLocalChair))};
        }
    }

private:
    static constexpr size_t kStepsPerSeed = 24;
    static constexpr uint8_t kLongerThanATurn = 140;

    void OnGameMessage(common::ByteView bytes) override { m_steps.push_back(MessageStep(bytes)); }
    void OnHandStarted() override {}
    void OnHandEnded(const practice::HandState&, const practice::Score&) override { m_ended = true; }

    // Declared before the table, so that the clock is there when the table is built and goes after
    // it.
    common::SteppedClock m_clock;
    practice::GameTable m_table;
    Steps m_steps;
    bool m_ended = false;
};

// One input's visit to the table. The constructor brings the scene to a configured table with its
// seats taken, Play then applies steps in any order, and the destructor takes the scene down.
class Sitting : private ScriptedHub, private test::TableScreen {
public:
    explicit Sitting(test::Stage& stage) : TableScreen(stage) {
        settings->setCurGameSceneID(kJuniorSceneId);
        settings->setPlayerOnlineUIN(0, UinAt(kLocalChair));
        stage.Show(PlayGameScene::create());
        SeatPlayers(kLocalChair);
        for (ViewChair view : kAllSeats) settings->setPlayerOnlineMoney(view, 12'000);
        const practice::TableSetup setup = Setup();
        for (const auto& bytes :
             {message::RoomInfo(setup, 0), message::Configuration(setup), message::Seats(setup, {})}) {
            Deliver(bytes);
        }
    }
    // This body runs before the base classes are destroyed, so the scene goes while the hub and
    // the settings still exist.
    ~Sitting() { engine::Director::Shared().ClearStage(); }

    void Play(const Step& step) {
        constexpr float kPointsPerUnit = 4;
        // Both bytes are read for every kind of step. A Message takes the rest after them as its
        // body, while Bytes and Talk ignore the reader and pass on the whole of step.data.
        common::ByteReader in(step.data);
        const uint8_t first = in.U8();
        const uint8_t second = in.U8();
        switch (step.As<TableStep>()) {
            case TableStep::Message: return Receive(first, second, test::Body().Text(common::AsText(in.TakeRest())));
            case TableStep::Bytes: return Deliver(step.data);
            case TableStep::Wait: return Wait(first);
            case TableStep::Button: return TapShownButton(first);
            // The data {128, 25} taps at 512 by 100 points, and one byte reaches as far as 1020.
            case TableStep::Tap: return m_stage.Tap(engine::Point{first * kPointsPerUnit, second * kPointsPerUnit});
            // Both numbers wrap. {1, 1} reports PlayerOffline for chair 1, and a first byte of 5
            // picks the same news, as there are four.
            case TableStep::Player: return Command(Step{first}.PickFrom(kPlayerNews), UinAt(second % kSeatCount));
            case TableStep::Talk: return Hall().game->OnChatMsg(std::ssize(step.data), step.data.data());
            case TableStep::Count: return;
        }
    }

    // In a few long frames, which cost no more than short ones.
    static void Wait(int quarters) {
        constexpr int kFrames = 12;
        // Eight quarters make 2 seconds, in 12 frames of a sixth of a second. The 4.0 keeps the
        // division from dropping fractions.
        for (int frame = 0; frame < kFrames; ++frame) engine::Director::Shared().Tick(quarters / 4.0 / kFrames);
    }

private:
    void Deliver(common::ByteView bytes) { Hall().game->OnGameMsg(std::ssize(bytes), bytes.data()); }

    void TapShownButton(uint8_t choice) {
        // Earlier steps may have led to another scene, which has none of the table's buttons to
        // look for.
        if (!dynamic_cast<PlayGameScene*>(m_stage.RunningScene())) return;
        const std::vector<int> tags = ShownButtons();
        // PickFrom divides by the size of the list, so an empty one must not reach it.
        if (!tags.empty()) m_stage.Tap(Button(Step{choice}.PickFrom(tags)));
    }
};

class Table final : public Door {
public:
    // Held here, the pictures outlive each scene and are decoded once.
    Table() {
        for (const auto& file : std::filesystem::directory_iterator(KESTR_ASSET_DIR)) {
            if (file.path().extension() != ".png") continue;
            m_pictures.emplace_back(engine::Pictures::Shared().LoadFile(file.path().filename()));
        }
    }

    void Feed(common::ByteView input) override {
        // Each input gets a Sitting of its own, but the stage and the pictures are shared by all
        // of them. The last two seconds run while the sitting still lives, so that what the steps
        // have started can play on.
        Sitting sitting(m_stage);
        for (const Step& step : SplitSteps(input)) sitting.Play(step);
        Sitting::Wait(8);
        m_stage.ForgetSounds();
    }

    std::vector<common::Bytes> Seeds() override {
        std::vector<common::Bytes> seeds;
        for (const uint32_t seed : {1, 2, 3, 4, 5}) HandRecorder{seed, seeds};
        // One more input, put together by hand from single messages that need not follow from each
        // other.
        Steps rare{MakeStep(TableStep::Player, common::Bytes{1, 1}), MakeStep(TableStep::Tap, common::Bytes{128, 25})};
        for (const auto& bytes : {message::Chat(11, -1, "hello /wx"), message::Chat(13, 2, "phrase"),
                                  message::NobodyCalled(), message::ForcedCall(kLocalChair), message::TaskMet(),
                                  message::PlayerLeft(1), message::GameEnd(message::EndReason::PlayerLeft)}) {
            rare.push_back(MessageStep(bytes));
        }
        rare.push_back(MakeStep(TableStep::Talk, common::Bytes(64)));
        seeds.push_back(JoinSteps(rare));
        return seeds;
    }

private:
    // Declared before the pictures: it exists when the constructor loads them, and they are
    // released before it goes.
    test::Stage m_stage;
    std::vector<engine::Ref<engine::Frame>> m_pictures;
};

}  // namespace

std::unique_ptr<Door> OpenTable() {
    return std::make_unique<Table>();
}

}  // namespace fuzz
