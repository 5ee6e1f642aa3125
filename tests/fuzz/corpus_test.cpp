// Pushes each door's seeds through it, and its inputs in corpus/: messages that the practice servers never send, and
// those that once found a fault. The sanitizers are the judge.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/session.h"
#include "tests/support/log_capture.h"
#include "tests/support/practice/practice_rig.h"
#include "tests/support/stage/stage.h"

namespace fuzz {
namespace {

class Corpus : public testing::TestWithParam<NamedDoor> {
protected:
    test::LogCapture log;
    const std::unique_ptr<Door> door = GetParam().open();
};

TEST_P(Corpus, PassesThroughItsDoor) {
    constexpr size_t kSeedsTaken = 6;
    const std::vector<common::Bytes> seeds = door->Seeds();
    ASSERT_GE(seeds.size(), kSeedsTaken);
    for (size_t i = 0; i < kSeedsTaken; ++i) door->Feed(seeds[i * seeds.size() / kSeedsTaken]);

    const auto folder = std::filesystem::path(KESTR_SOURCE_DIR) / "tests/fuzz/corpus" / GetParam().name;
    if (!std::filesystem::exists(folder)) return;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path());
        door->Feed(common::ReadWholeFile(file.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(kDoors),
                         [](const auto& door) { return std::string(door.param.name); });

// Or else the links' fuzzers would knock at a closed door.
TEST(RecordedVisit, LeadsToASeatAndADealWithoutTheServers) {
    const test::LogCapture log;
    const test::Stage stage;
    const Recording visit;
    Replay replay;
    for (const Steps& chapter : {visit.login, visit.entry, visit.hand}) replay.Play(chapter);
    const auto* me = VADNetManager::sharedNetManager()->GetUserInfoMgr()->GetPlayerInfoByViewChair(0);
    EXPECT_EQ(me->uin, test::PracticeRig::kUin);
    EXPECT_EQ(me->handCards.count, 25);
}

}  // namespace

void PrintTo(const NamedDoor& door, std::ostream* out) {
    *out << door.name;
}

}  // namespace fuzz
