// The hall's two links, over real sockets, with the game logic behind them.
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/session.h"
#include "tests/support/stage.h"

namespace fuzz {
namespace {

// What the client can decode and the practice servers never send.
constexpr uint16_t kOtherProxyCommands[] = {228, 363, 2052, 2053, 7302, 7310, 7317, 9909, 9926, 10001};
constexpr uint16_t kOtherRoomCommands[] = {101, 114, 120, 123, 124, 125, 127, 128, 129,  130,  131, 132,
                                           140, 169, 175, 176, 188, 190, 195, 199, 2031, 2062, 7601};

common::Bytes Joined(std::initializer_list<std::span<const Step>> chapters) {
    Steps steps;
    for (const auto chapter : chapters) steps.insert(steps.end(), chapter.begin(), chapter.end());
    return JoinSteps(steps);
}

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

// The input begins with a hall that is about to log in.
class ProxyLink final : public Door {
public:
    void Feed(common::ByteView input) override {
        Replay replay;
        replay.Play(m_start);
        replay.Play(SplitSteps(input));
        m_stage.ForgetSounds();
    }

    std::vector<common::Bytes> Seeds() override {
        const Recording visit;
        const auto login = std::span(visit.login).subspan(m_start.size());
        const Steps trouble{MakeStep(LinkStep::CutProxy), MakeStep(LinkStep::Wait, common::Bytes{60})};
        std::vector seeds{Joined({login, visit.lobby}), Joined({login, visit.entry}), Joined({login, trouble, login})};
        for (const Step& answer : login) seeds.push_back(JoinSteps({&answer, 1}));
        for (const uint16_t command : kOtherProxyCommands) {
            seeds.push_back(JoinSteps(Guesses(LinkStep::ProxyMessage, command)));
        }
        return seeds;
    }

private:
    test::Stage m_stage;
    const Steps m_start{ActStep(PlayerAct::LogIn)};
};

// The input begins after the login.
class RoomLink final : public Door {
public:
    void Feed(common::ByteView input) override {
        Replay replay;
        replay.Play(m_visit.login);
        replay.Play(SplitSteps(input));
        m_stage.ForgetSounds();
    }

    std::vector<common::Bytes> Seeds() override {
        const Steps silence(4, MakeStep(LinkStep::Wait, common::Bytes{60}));
        std::vector seeds{Joined({m_visit.entry}), Joined({m_visit.entry, m_visit.hand, silence}),
                          Joined({m_visit.entry, m_visit.hand, m_visit.replay}),
                          Joined({m_visit.entry, m_visit.hand, m_visit.replay, m_visit.leaving})};
        for (const uint16_t command : kOtherRoomCommands) {
            seeds.push_back(Joined({m_visit.entry, Guesses(LinkStep::RoomMessage, command)}));
        }
        return seeds;
    }

private:
    test::Stage m_stage;
    const Recording m_visit;
};

}  // namespace

std::unique_ptr<Door> OpenProxyLink() {
    return std::make_unique<ProxyLink>();
}

std::unique_ptr<Door> OpenRoomLink() {
    return std::make_unique<RoomLink>();
}

}  // namespace fuzz
