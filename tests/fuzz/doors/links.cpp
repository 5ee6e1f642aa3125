// The hall's two links, over real sockets, with the game logic behind them.
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/session.h"
#include "tests/support/stage/stage.h"

namespace fuzz {
namespace {

// What the client can decode and the practice servers never send.
constexpr uint16_t kOtherProxyCommands[] = {228, 363, 2052, 2053, 7302, 7310, 7317, 9909, 9926, 10001};
constexpr uint16_t kOtherRoomCommands[] = {101, 114, 120, 123, 124, 125, 127, 128, 129,  130,  131, 132,
                                           140, 169, 175, 176, 188, 190, 195, 199, 2031, 2062, 7601};

// The command as an answer and as a notice. Zeros say "success" and "empty" in most fields, and ones "a single entry".
Steps Guesses(LinkStep link, uint16_t command) {
    constexpr size_t kBodySize = 64;
    common::Bytes ones(kBodySize);
    for (size_t at = 3; at < kBodySize; at += 2) ones[at] = 1;

    Steps steps;
    for (const auto type : {practice::MessageType::Answer, practice::MessageType::Notice}) {
        for (const common::Bytes& body : {common::Bytes(kBodySize), ones}) {
            steps.push_back(MessageStep(link, {.command = practice::Command{command}, .type = type, .body = body}));
        }
    }
    return steps;
}

// Where the recorded visit stands when the input takes over. The first step picks it.
enum class Start : uint8_t { LoggingIn, InLobby, Seated, Playing, Count };

class Link : public Door {
public:
    void Feed(common::ByteView input) final {
        const Steps steps = SplitSteps(input);
        if (steps.empty()) return;
        const auto start = steps.front().As<Start>();
        Replay replay;
        replay.Play(std::span(m_visit.login).first(start == Start::LoggingIn ? 1 : m_visit.login.size()));
        if (start >= Start::Seated) replay.Play(m_visit.entry);
        if (start >= Start::Playing) replay.Play(m_visit.hand);
        replay.Play(std::span(steps).subspan(1));
        m_stage.ForgetSounds();
    }

protected:
    static common::Bytes Seed(Start start, std::initializer_list<std::span<const Step>> chapters) {
        Steps steps{MakeStep(start)};
        for (const auto chapter : chapters) steps.insert(steps.end(), chapter.begin(), chapter.end());
        return JoinSteps(steps);
    }

    test::Stage m_stage;
    const Recording m_visit;
    const Steps m_silence = Steps(6, MakeStep(LinkStep::Wait, common::Bytes{60}));
};

class ProxyLink final : public Link {
public:
    std::vector<common::Bytes> Seeds() override {
        const auto answers = std::span(m_visit.login).subspan(1);
        std::vector seeds{Seed(Start::LoggingIn, {answers}), Seed(Start::LoggingIn, {m_silence}),
                          Seed(Start::InLobby, {m_visit.lobby, m_silence}),
                          Seed(Start::InLobby, {std::span(m_visit.entry).first(2)}),
                          Seed(Start::InLobby, {Steps{MakeStep(LinkStep::CutProxy)}, m_silence, answers})};
        for (const Step& answer : answers) seeds.push_back(Seed(Start::LoggingIn, {{&answer, 1}}));
        for (const uint16_t command : kOtherProxyCommands) {
            seeds.push_back(Seed(Start::InLobby, {Guesses(LinkStep::ProxyMessage, command)}));
        }
        return seeds;
    }
};

class RoomLink final : public Link {
public:
    std::vector<common::Bytes> Seeds() override {
        std::vector seeds{Seed(Start::InLobby, {m_visit.entry}), Seed(Start::Seated, {m_visit.hand, m_silence}),
                          Seed(Start::Playing, {m_visit.replay}),
                          Seed(Start::Playing, {m_visit.replay, m_visit.leaving})};
        for (const uint16_t command : kOtherRoomCommands) {
            seeds.push_back(Seed(Start::Seated, {Guesses(LinkStep::RoomMessage, command)}));
        }
        return seeds;
    }
};

}  // namespace

std::unique_ptr<Door> OpenProxyLink() {
    return std::make_unique<ProxyLink>();
}

std::unique_ptr<Door> OpenRoomLink() {
    return std::make_unique<RoomLink>();
}

}  // namespace fuzz
