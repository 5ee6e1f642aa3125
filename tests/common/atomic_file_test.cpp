#include "common/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <future>

#include "tests/support/files/temp_dir.h"

namespace common {
namespace {

namespace fs = std::filesystem;

TEST(AtomicFile, ReplacesTheFileWithTheModeAsked) {
    const test::TempDir dir;
    const std::string path = dir.Write("key", "a longer old text");
    ASSERT_TRUE(WriteFileAtomically(path, AsBytes("new"), FileAccess::OwnerOnly));
    EXPECT_EQ(ReadWholeFile(path), (Bytes{'n', 'e', 'w'}));
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(AtomicFile, AFailureLeavesNothingBehind) {
    const test::TempDir dir;
    dir.Write("folder/kept", "old");
    EXPECT_FALSE(WriteFileAtomically(dir.File("folder"), AsBytes("new")));
    EXPECT_FALSE(WriteFileAtomically(dir.File("missing/file"), AsBytes("new")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), {}), 1);
    EXPECT_EQ(ReadWholeFile(dir.File("folder")), std::nullopt);
}

TEST(AtomicFile, APipeInPlaceOfTheFileIsRefusedAtOnce) {
    const test::TempDir dir;
    const std::string path = dir.File("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] { return ReadWholeFile(path); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits for a writer";
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(read.get(), std::nullopt);
}

}  // namespace
}  // namespace common
