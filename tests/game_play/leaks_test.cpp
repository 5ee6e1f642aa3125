// A long session costs no more memory and no more descriptors than a short one.
#include <malloc.h>

#include <filesystem>

#include "tests/game_play/whole_game.h"

namespace test {
namespace {

// The address sanitizer has a heap of its own, and finds what is lost in a short run too.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kMeasuresHeap = false;
#else
constexpr bool kMeasuresHeap = true;
#endif
constexpr int kWarmUpHands = kMeasuresHeap ? 20 : 1;
constexpr int kHands = kMeasuresHeap ? 200 : 2;
constexpr int kWarmUpTours = kMeasuresHeap ? 2 : 1;
constexpr int kTours = kMeasuresHeap ? 8 : 1;

// Room for what differs from hand to hand: the cards left on the table, their scaled pictures, and what the JVM's
// threads hold at that moment. Without the sounds a run grows by less than 30 KB either way.
constexpr int64_t kSlackBytes = 256 << 10;

// In every arena and in blocks of their own: the JVM's threads allocate too.
int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

class LongSession : public WholeGame {
protected:
    enum class Sounds { Dropped, Kept };

    struct Usage {
        int64_t heapBytes;
        std::ptrdiff_t descriptors;
    };

    // Often, as the lists keep the room that they have once needed.
    void ForgetTheTestsRecordings() {
        stage.ForgetSounds();
        log.ForgetLines();
        rig.journal = {};
        rig.proxyCommands = rig.roomCommands = {};
    }

    // Without the idle pictures, which a change of scene drops.
    Usage Measure() {
        stage.StepSeconds(1);
        stage.Draw();
        if (m_sounds == Sounds::Dropped) engine::AudioPlayer::Shared().End();
        engine::Pictures::Shared().DropUnusedImages();
        return {kMeasuresHeap ? HeapInUse() : 0,
                std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {})};
    }

    void ExpectFlatSince(const Usage& before) {
        const Usage after = Measure();
        RecordProperty("heap_growth_bytes", std::to_string(after.heapBytes - before.heapBytes));
        EXPECT_LT(after.heapBytes - before.heapBytes, kSlackBytes);
        EXPECT_EQ(after.descriptors, before.descriptors);
    }

    void Tour(int count) {
        for (int tour = 0; tour < count; ++tour) {
            ASSERT_NO_FATAL_FAILURE(TourEveryScene());
            ForgetTheTestsRecordings();
        }
    }

    void ExpectFlatOverManyHands(Sounds sounds) {
        m_sounds = sounds;
        player.habits = {.showsInDeal = 10, .showsLater = 20, .takesHints = 80};
        ASSERT_TRUE(SitDown());
        ASSERT_NO_FATAL_FAILURE(PlayHands(kWarmUpHands));
        const Usage before = Measure();
        ASSERT_NO_FATAL_FAILURE(PlayHands(kHands));
        ExpectFlatSince(before);
    }

    void ExpectFlatOverToursOfEveryScene(Sounds sounds) {
        m_sounds = sounds;
        ASSERT_TRUE(ChooseGame());
        ASSERT_NO_FATAL_FAILURE(Tour(kWarmUpTours));
        const Usage before = Measure();
        ASSERT_NO_FATAL_FAILURE(Tour(kTours));
        ExpectFlatSince(before);
    }

private:
    void PlayHands(int count) {
        for (int hand = 0; hand < count; ++hand) {
            ASSERT_TRUE(player.StartHand(hand % 5 == 4 ? table_tag::kChangeTable : table_tag::kContinue));
            ASSERT_TRUE(player.PlayToBalance());
            stage.Draw();
            ExpectTheRefereesBalance();
            ASSERT_FALSE(HasFailure());
            ForgetTheTestsRecordings();
        }
    }

    Sounds m_sounds = Sounds::Dropped;
};

TEST_F(LongSession, StaysFlatOverManyHands) {
    ExpectFlatOverManyHands(Sounds::Dropped);
}

TEST_F(LongSession, StaysFlatOverToursOfEveryScene) {
    ExpectFlatOverToursOfEveryScene(Sounds::Dropped);
}

// The same with the decoded sound effects kept, as they are in play: their cache is bounded, so they too stay flat.
TEST_F(LongSession, StaysFlatWithItsSoundsOverManyHands) {
    ExpectFlatOverManyHands(Sounds::Kept);
}

TEST_F(LongSession, StaysFlatWithItsSoundsOverToursOfEveryScene) {
    ExpectFlatOverToursOfEveryScene(Sounds::Kept);
}

}  // namespace
}  // namespace test
