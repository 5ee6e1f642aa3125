// The real table scene on the Stage, over the real game hub and hall runtime, without sockets. A test either scripts
// the server step by step or sits down with the practice table's robots. Any error line in the log fails it.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "practice/table/game_messages.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage/stage.h"
#include "tests/support/table/table_screen.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"

namespace practice {
class GameTable;
}

namespace test {

class TableFixture : public testing::Test, public LogCapture, public Stage, public ScriptedHub, public TableScreen {
public:
    // Seats are named by view throughout. The local chair is not 0, so that a mix-up of the two shows.
    static constexpr Chair kLocalChair = 2;
    static constexpr ViewChair kMe = 0, kRight = 1, kTop = 2, kLeft = 3;
    static constexpr Chair ChairAt(ViewChair view) { return (kLocalChair + view) % kSeatCount; }

    static constexpr const char* kMyCards = "33 4 5 77 88 9999 TT JJ QQ KKK AA 22";
    static constexpr const char* kBottom = "W w A Q 6666";
    static constexpr int64_t kBeans = 12000;
    static constexpr int kBaseMultiple = 5;

    // Four players sit in the junior room, the table is configured, and the scene shows its start button.
    TableFixture();
    ~TableFixture() override;

    // The scripted server. Builders for further messages are in practice::message.
    void Deliver(common::ByteView message);
    // The top seat holds the turned card.
    void StartDeal(std::string_view myCards = kMyCards, std::string_view bottom = kBottom);
    // Up to the end of the animation.
    void Deal(std::string_view myCards = kMyCards, std::string_view bottom = kBottom);
    // These two go on from the end of the deal, and deal first if that has not happened.
    void StartDoubling(ViewChair landlord);
    // Nobody doubles, and it is the landlord's turn.
    void StartPlay(ViewChair landlord);
    void Turn(ViewChair view);
    // Another seat's turn and its play; without cards, its pass.
    void Plays(ViewChair view, std::string_view faces = "");
    // The balance, the open hands and the end of the game.
    void FinishHand(ViewChair winner);
    void PlayerLeaves(ViewChair view);

    // The alternative to the script: the referee and three robots, who act as game time passes.
    practice::GameTable& SitWithRobots(uint32_t seed);

    // Null unless that box is open.
    engine::Node* MessageBox(int boxId) const;
    // Taps the open box's first or second button.
    void AnswerBox(int boxId, BoxAnswer answer);

    engine::Ref<PlayGameScene> scene;
    practice::TableSetup setup;
    practice::HandState hand;  // What the script has dealt and played; a test may change it for a snapshot.

private:
    class Robots;

    std::unique_ptr<Robots> m_robots;
};

}  // namespace test
