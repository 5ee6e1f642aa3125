// Pushes each door's seeds through it, and the inputs in corpus/ that once found a fault. The sanitizers are the judge.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/atomic_file.h"
#include "tests/fuzz/door.h"
#include "tests/support/log_capture.h"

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
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(file.path());
        door->Feed(common::ReadWholeFile(file.path()).value());
    }
}

INSTANTIATE_TEST_SUITE_P(, Corpus, testing::ValuesIn(kDoors),
                         [](const auto& door) { return std::string(door.param.name); });

}  // namespace

void PrintTo(const NamedDoor& door, std::ostream* out) {
    *out << door.name;
}

}  // namespace fuzz
