/*
 * Sets up a seated table on the Stage and plays the server's part by feeding message bytes
 * straight into the hall. The scripted steps keep `hand` as the server's record and build messages
 * from it, from the deal through doubling and play to the balance. After SitWithRobots the
 * practice table answers instead: an exchange in every frame passes it what the client sent and
 * brings its replies back through the same Deliver. The destructor stops that exchange, clears the
 * scene and then expects an empty error log.
 */
#include "tests/support/table/table_fixture.h"

#include <algorithm>

#include "common/clock.h"
#include "practice/table/game_table.h"
#include "tests/support/game/card_text.h"
#include "ui/base/message_box.h"

namespace test {
namespace {

namespace message = practice::message;

// Twenty-five cards, as many as in kMyCards. The three other seats get the same string, so the
// hands are no possible deal: those three alone hold nine 2s, where two packs have eight.
constexpr const char* kOthersCards = "w 222 AAA KK QQ JJJ TT 88 77 55 444";
constexpr double kDealSeconds = 2.8;

common::Bytes FromHex(const std::string& hex) {
    common::Bytes bytes;
    for (size_t at = 0; at + 1 < hex.size(); at += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
    }
    return bytes;
}

}  // namespace

// Carries the messages both ways once a frame, and keeps the practice table's clock in step with the stage.
class TableFixture::Robots : private practice::TableListener {
public:
    // Built from the parameter, because `table` is declared before m_fixture and so initialised
    // before it. Welcome waits for the body, when m_toClient exists.
    explicit Robots(TableFixture& fixture) : table(fixture.setup, *this), m_fixture(fixture) {
        engine::Scheduler::Shared().EveryFrame(this, "exchange", [this](float seconds) { Exchange(seconds); });
        table.Welcome();
    }
    ~Robots() override { engine::Scheduler::Shared().CancelAll(this); }

    practice::GameTable table;

private:
    void OnGameMessage(common::ByteView bytes) override { m_toClient.emplace_back(bytes.begin(), bytes.end()); }
    void OnHandStarted() override {}
    void OnHandEnded(const practice::HandState& /*hand*/, const practice::Score& /*score*/) override {}

    void Exchange(float seconds) {
        // A frame of 1/60 second adds 16667 microseconds. The clock moves first, so that Update
        // sees this frame's time.
        m_clock.Advance(std::chrono::microseconds(std::lround(seconds * 1e6)));
        for (const std::string& line : m_fixture.Sent()) TakeRequest(line);
        table.Update();
        // Swapping the queue out means that a message arriving during delivery waits for the next
        // frame instead of changing the list being walked.
        for (const common::Bytes& bytes : std::exchange(m_toClient, {})) m_fixture.Deliver(bytes);
    }

    void TakeRequest(const std::string& line) {
        const auto asks = [&](long code) { return line == "other " + std::to_string(code) + " 1"; };
        // A request for another table is treated like "ready", at the same table. Other lines with
        // a character outside lowercase hex, such as a different "other" request, are ignored.
        if (asks(LxGame::kGameRequestReady) || asks(LxGame::kGameRequestChangeTable)) {
            m_fixture.Command(LxGame::GameCommand::PlayerReady, UinAt(kLocalChair));
            table.OnHumanReady();
        } else if (line.find_first_not_of("0123456789abcdef") == std::string::npos) {
            table.OnHumanMessage(FromHex(line));
        }
    }

    TableFixture& m_fixture;
    common::SteppedClock m_clock;
    std::vector<common::Bytes> m_toClient;
};

TableFixture::TableFixture() : TableScreen(static_cast<Stage&>(*this)) {
    setup = {.players = {}, .humanChair = kLocalChair, .sceneId = kJuniorSceneId, .baseMultiple = kBaseMultiple};
    for (Chair chair : kAllSeats) setup.players[chair] = {UinAt(chair), static_cast<int16_t>(10 + chair)};
    settings->setCurGameSceneID(kJuniorSceneId);
    settings->setPlayerOnlineUIN(kMe, UinAt(kLocalChair));
    settings->setPlayerOnlineMoney(kMe, kBeans);
    scene = Show(PlayGameScene::create());

    SeatPlayers(kLocalChair);
    for (ViewChair view : kAllSeats) settings->setPlayerOnlineMoney(view, kBeans);
    Deliver(message::RoomInfo(setup, 0));
    Deliver(message::Configuration(setup));
    Deliver(message::Status(hand));
    Deliver(message::Seats(setup, hand));
    Sent();
}

// The scene listens on the hub's bus, so it goes first.
TableFixture::~TableFixture() {
    // The robots deliver into the hall while frames run, so they stop before the scene is dropped.
    // Errors are read last, to include what these steps log.
    m_robots.reset();
    scene = nullptr;
    engine::Director::Shared().ClearStage();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

void TableFixture::Deliver(common::ByteView bytes) {
    Hall().game->OnGameMsg(std::ssize(bytes), bytes.data());
}

void TableFixture::StartDeal(std::string_view myCards, std::string_view bottom) {
    hand = {};
    hand.phase = practice::Phase::Dealing;
    for (Chair chair : kAllSeats) hand.seats[chair].cards = Cards(chair == kLocalChair ? myCards : kOthersCards);
    hand.bottom = Cards(bottom);
    hand.turnedChair = ChairAt(kTop);
    hand.turnedCard = MakeCard(kSuitHeart, 8);
    Deliver(message::GameStart());
    Deliver(message::Deal(hand, kLocalChair));
}

void TableFixture::Deal(std::string_view myCards, std::string_view bottom) {
    StartDeal(myCards, bottom);
    StepSeconds(kDealSeconds);
    Deliver(message::DealEnd());
    hand.phase = practice::Phase::Calling;
}

void TableFixture::StartDoubling(ViewChair landlord) {
    // Any phase but Calling leads to a full deal with the default cards, so a test with cards of
    // its own has to call Deal, not just StartDeal, beforehand.
    if (hand.phase != practice::Phase::Calling) Deal();
    // Without any bid the client would still believe that the cards are being dealt.
    if (Status().phase == GamePhase::Dealing) Deliver(message::Status(hand));
    hand.phase = practice::Phase::Doubling;
    hand.landlord = hand.caller = ChairAt(landlord);
    // With the default cards the landlord now holds 25 + 8 = 33. DoublingStart is built from the
    // record, so this comes first.
    hand.seats[hand.landlord].cards.AddCards(hand.bottom);
    Deliver(message::Landlord(hand.landlord));
    Deliver(message::DoublingStart(hand));
}

void TableFixture::StartPlay(ViewChair landlord) {
    StartDoubling(landlord);
    TapButton(table_tag::kNoRise);
    for (Chair chair : kAllSeats) {
        hand.seats[chair].doubling = practice::DoubleAct::No;
        Deliver(message::Doubled(chair, practice::DoubleAct::No));
    }
    hand.phase = practice::Phase::Playing;
    Turn(landlord);
    Sent();
}

void TableFixture::Turn(ViewChair view) {
    hand.turn = ChairAt(view);
    // When the turn comes back to the seat whose play stands, nobody has beaten it, and it leads
    // freely.
    if (hand.toBeat == hand.turn) hand.toBeat = kNoChair;
    hand.seats[hand.turn].act = practice::PlayAct::None;
    Deliver(message::PlayTurn(hand.turn));
}

// Whatever the seat is said to play, its hand only gets shorter by so many cards.
void TableFixture::Plays(ViewChair view, std::string_view faces) {
    Turn(view);
    practice::SeatState& seat = hand.seats[hand.turn];
    seat.act = faces.empty() ? practice::PlayAct::Pass : practice::PlayAct::Play;
    seat.lastPlay = Hand(faces);
    // Stops at zero: a seat with 2 cards left that is said to play 3 ends with 0.
    seat.cards.count -= std::min(seat.cards.count, seat.lastPlay.cards.count);
    if (!faces.empty()) {
        hand.toBeat = hand.turn;
        ++seat.playCount;
    }
    Deliver(message::Played(hand.turn, seat.act, seat.lastPlay));
}

void TableFixture::FinishHand(ViewChair winner) {
    hand.phase = practice::Phase::Balance;
    hand.winner = ChairAt(winner);
    hand.seats[hand.winner].cards.InitCardSet();
    Deliver(message::Balance(practice::ScoreFinishedHand(hand, kBaseMultiple)));
    Deliver(message::HandsRevealed(hand));
    Deliver(message::GameEnd(message::EndReason::Normal));
}

void TableFixture::PlayerLeaves(ViewChair view) {
    hand.phase = practice::Phase::Balance;
    Deliver(message::PlayerLeft(ChairAt(view)));
    Deliver(message::GameEnd(message::EndReason::PlayerLeft));
}

practice::GameTable& TableFixture::SitWithRobots(uint32_t seed) {
    // Robots reads setup in its constructor, so the seed goes in first. The returned reference
    // lasts until the fixture goes or this is called again.
    setup.seed = seed;
    m_robots = std::make_unique<Robots>(*this);
    return m_robots->table;
}

engine::Node* TableFixture::MessageBox(int boxId) const {
    return RunningScene()->ChildByTag(kMessageBoxTagBase + boxId);
}

void TableFixture::AnswerBox(int boxId, BoxAnswer answer) {
    engine::Node* box = MessageBox(boxId);
    ASSERT_NE(box, nullptr) << "box " << boxId << " is not open";
    StepUntil(
        [&] { return box->ChildCount() > 0 && !box->FindIf([](engine::Node& node) { return node.HasActions(); }); });
    int buttonsToSkip = static_cast<int>(answer);
    // Counts down over the nodes that take taps: for an answer of 1 the first sees 1 and is
    // skipped, the second sees 0 and is tapped.
    Tap(box->FindIf([&](engine::Node& node) { return node.TakesTaps() && buttonsToSkip-- == 0; }));
}

}  // namespace test
