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

// Room for what differs from hand to hand: the cards left on the table, and their scaled pictures.
constexpr int64_t kSlackBytes = 512 << 10;

// The main thread's arena, which comes first in the report. The JVM's compiler works in others.
int64_t HeapInUse() {
    char* text = nullptr;
    size_t length = 0;
    FILE* stream = open_memstream(&text, &length);
    malloc_info(0, stream);
    fclose(stream);
    const std::string report(text, length);
    free(text);
    const auto sizeOf = [&](const char* item) {
        constexpr std::string_view kSize = "size=\"";
        return std::stoll(report.substr(report.find(kSize, report.find(item)) + kSize.size()));
    };
    return sizeOf("<system type=\"current\"") - sizeOf("<total type=\"fast\"") - sizeOf("<total type=\"rest\"");
}

class LongSession : public WholeGame {
protected:
    // Large blocks would otherwise lie outside the arena.
    LongSession() { mallopt(M_MMAP_MAX, 0); }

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

    // Without the sounds and the idle pictures, which are kept once a hand has needed them.
    Usage Measure() {
        stage.StepSeconds(1);
        stage.Draw();
        engine::AudioPlayer::Shared().End();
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
};

TEST_F(LongSession, StaysFlatOverManyHands) {
    player.habits = {.showsInDeal = 10, .showsLater = 20, .takesHints = 80};
    ASSERT_TRUE(SitDown());
    ASSERT_NO_FATAL_FAILURE(PlayHands(kWarmUpHands));
    const Usage before = Measure();
    ASSERT_NO_FATAL_FAILURE(PlayHands(kHands));
    ExpectFlatSince(before);
}

TEST_F(LongSession, StaysFlatOverToursOfEveryScene) {
    ASSERT_TRUE(ChooseGame());
    ASSERT_NO_FATAL_FAILURE(Tour(kWarmUpTours));
    const Usage before = Measure();
    ASSERT_NO_FATAL_FAILURE(Tour(kTours));
    ExpectFlatSince(before);
}

}  // namespace
}  // namespace test
