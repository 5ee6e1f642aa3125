/*
 * Drives the message channel from both sides: incoming messages through its On... methods,
 * outgoing ones through its Send... methods, with a recording site to receive them. The fixture
 * subscribes itself to six event interfaces, so the same object vetoes messages and notes the ones
 * delivered. An incoming message must pass a first and a last look before it is noted in `events`,
 * and taking the lines from there empties the log for the next step. Pausing, the game's state and
 * leaving the room then decide whether a message is delivered, held or dropped.
 */
#include <gtest/gtest.h>

#include "tests/support/game/game_modules.h"

namespace LxGame {
namespace {

using common::Bytes;
using test::Lines;

// Notes each message by its first byte.
class MsgChannelTest : public testing::Test,
                       public test::GameModules,
                       public TEventImpl<IGameMsgEvent>,
                       public TEventImpl<IChatEvent>,
                       public TEventImpl<IGameLobbyEvent>,
                       public TEventImpl<IPreGetMessageEvent>,
                       public TEventImpl<IPreTransformGetMessageEvent>,
                       public TEventImpl<IPreTransformSendMessageEvent> {
protected:
    MsgChannelTest() {
        channel->Subscribe<IGameMsgEvent>(this);
        channel->Subscribe<IChatEvent>(this);
        channel->Subscribe<IGameLobbyEvent>(this);
        channel->Subscribe<IPreGetMessageEvent>(this);
        channel->Subscribe<IPreTransformGetMessageEvent>(this);
        channel->Subscribe<IPreTransformSendMessageEvent>(this);
    }

    // Reads the first byte unchecked, as the other handlers do, so an empty message must never be
    // delivered to them.
    void OnGameSDKEvent(MsgBytes message) override { events.Note("sdk", message[0]); }
    void OnGameMsg(MsgBytes message) override {
        events.Note("game", message[0]);
        // Pausing from inside a delivery lets a test stop a replay half way.
        if (message[0] == pauseAt) channel->PauseGameMsgFire();
    }
    void OnOtherMsg(MsgBytes message) override { events.Note("other", message[0]); }
    void OnChatMsg(MsgBytes message) override { events.Note("chat", message[0]); }
    void OnShowText(MsgBytes) override { events.Note("text"); }

    // The looks answer through `accept`, not by a return value. Those before delivery write
    // firstLook, the transforming ones lastLook.
    void OnPreGetGameMsgEx(int, MsgBytes, long* accept) override { *accept = firstLook; }
    void OnPreGetChatMsgEx(MsgBytes, long* accept) override { *accept = firstLook; }
    void OnPreGetOtherMsgEx(long, MsgBytes, long* accept) override { *accept = firstLook; }
    void OnPreTransformGetGameMsg(int*, MsgBytes, long* accept) override { *accept = lastLook; }
    void OnPreTransformGetChatMsg(MsgBytes, long* accept) override { *accept = lastLook; }
    void OnPreTransformGetOtherMsg(long, MsgBytes, long* accept) override { *accept = lastLook; }
    // Outgoing game messages share lastLook with the incoming ones, so setting it to 0 blocks both
    // directions.
    void OnPreTransformSendGameMsg(MsgBytes, long* accept) override { *accept = lastLook; }

    long firstLook = 1;
    long lastLook = 1;
    // The default matches none of the messages used here, so nothing pauses unless a test asks for
    // it.
    int pauseAt = -1;
};

TEST_F(MsgChannelTest, RoutesByTheFirstByteWhateverTheType) {
    channel->OnGameMsg(99, Bytes{49});
    channel->OnGameMsg(0, Bytes{50});
    // A first byte of 12 gives two lines, "other 12" and then "text". The next call has 12 as its
    // type only, and gives just "other 7".
    channel->OnOtherMsg(0, Bytes{12});
    channel->OnOtherMsg(12, Bytes{7});
    // An empty message has no first byte to route by and is dropped, whatever its type.
    channel->OnGameMsg(50, {});
    channel->OnOtherMsg(12, {});
    EXPECT_EQ(events.Take(), (Lines{"sdk 49", "game 50", "other 12", "text", "other 7"}));
}

TEST_F(MsgChannelTest, TheFirstLookMustLeaveOneAndTheLastAnythingButZero) {
    // The value 2 shows the difference between the looks: in the first it blocks the message, in
    // the last it lets it through.
    const struct {
        long first, last;
        size_t delivered;
    } cases[] = {{1, 1, 3}, {0, 1, 0}, {2, 1, 0}, {1, 2, 3}, {1, 0, 0}};
    for (const auto& c : cases) {
        firstLook = c.first;
        lastLook = c.last;
        channel->OnGameMsg(60, Bytes{60});
        channel->OnChatMsg(Bytes{1});
        // The byte 7 gives a single line, so three kinds of message make three lines. A 12 would
        // add "text" and upset the count.
        channel->OnOtherMsg(7, Bytes{7});
        EXPECT_EQ(events.Take().size(), c.delivered) << c.first << ", " << c.last;
    }
}

TEST_F(MsgChannelTest, HoldsAllButChatAndReplaysInOrderUntilPausedAgain) {
    channel->PauseGameMsgFire();
    channel->OnGameMsg(60, Bytes{60});
    channel->OnOtherMsg(7, Bytes{7});
    channel->OnGameMsg(61, Bytes{61});
    channel->OnGameMsg(62, Bytes{62});
    // Chat is not held, so it overtakes the four messages that wait.
    channel->OnChatMsg(Bytes{1});
    EXPECT_EQ(events.Take(), Lines{"chat 1"});

    pauseAt = 61;
    channel->ContinueGameMsgFire();
    // The replay delivered 60, 7 and 61 and paused again there. 63 therefore queues behind 62,
    // which is still held, and must not overtake it.
    channel->OnGameMsg(63, Bytes{63});
    EXPECT_EQ(events.Take(), (Lines{"game 60", "other 7", "game 61"}));
    channel->ContinueGameMsgFire();
    EXPECT_EQ(events.Take(), (Lines{"game 62", "game 63"}));
}

TEST_F(MsgChannelTest, AFinishedGameDropsWhatIsHeldAndASiteWithoutDataEndsTheHolding) {
    channel->PauseGameMsgFire();
    channel->OnGameMsg(60, Bytes{60});
    process->SetGameState(GAME_STATUS::Waiting);
    process->SetGameState(GAME_STATUS::Finished);
    // The null third argument ends the holding, so 61 arrives with no call to ContinueGameMsgFire.
    channel->Initialize(enmAuthType::Embedded, &site, nullptr);
    channel->OnGameMsg(61, Bytes{61});
    EXPECT_EQ(events.Take(), Lines{"game 61"});
    channel->ContinueGameMsgFire();
    // Message 60 was dropped when the game finished, so continuing has nothing to replay.
    EXPECT_EQ(events.Take(), Lines{});
}

TEST_F(MsgChannelTest, OnlyOutgoingGameMessagesCanBeVetoed) {
    channel->Initialize(enmAuthType::Embedded, &site, nullptr);
    channel->SendGameMsg(Bytes{1});
    // From here the last look refuses: game message 2 never reaches the site, while chat 3 and
    // other 4 are not asked about and do.
    lastLook = 0;
    channel->SendGameMsg(Bytes{2});
    channel->SendChatMsg(Bytes{3});
    channel->SendOtherMsg(28, Bytes{4});
    EXPECT_EQ(site.game, std::vector<Bytes>{{1}});
    EXPECT_EQ(site.chat, std::vector<Bytes>{{3}});
    EXPECT_EQ(site.other, (std::vector<test::RecordingGameSite::Other>{{28, {4}}}));
}

TEST_F(MsgChannelTest, LeavingTheRoomCutsOffTheLobbySiteEvenWhilePaused) {
    channel->Initialize(enmAuthType::Lobby, &site, this);
    EXPECT_EQ(channel->GetGameSite(), &site);
    channel->PauseGameMsgFire();
    // The pause holds messages, not this command: the site is gone at once, and the chat message
    // sent next is dropped without reaching it.
    Command(GameCommand::RoomLeft, 0);
    channel->SendChatMsg(Bytes{1});
    EXPECT_EQ(channel->GetGameSite(), nullptr);
    EXPECT_TRUE(site.chat.empty());
    EXPECT_EQ(events.Take(), Lines{});
}

}  // namespace
}  // namespace LxGame
