#include "common/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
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

TEST(AtomicFile, TellsAMissingFileFromOneThatCannotBeRead) {
    const test::TempDir dir;
    dir.Write("folder/kept", "old");
    const std::string file = dir.Write("file", "old");
    const struct {
        std::string path;
        ReadFailure failure;
    } cases[] = {{dir.File("missing"), ReadFailure::Missing},
                 {file + "/below", ReadFailure::Missing},
                 {dir.File("folder"), ReadFailure::Unreadable}};
    for (const auto& [path, expected] : cases) {
        SCOPED_TRACE(path);
        ReadFailure failure{};
        EXPECT_EQ(ReadWholeFile(path, &failure), std::nullopt);
        EXPECT_EQ(failure, expected);
        EXPECT_FALSE(IsKeptUnread(path));
    }
}

// A folder stands for a file that cannot be read, which root could read whatever its mode.
TEST(AtomicFile, AStoredFileThatCannotBeReadIsNamedOnceAndKeptUntilItIsGone) {
    const test::TempDir dir;
    dir.Write("save/kept", "old");
    const std::string path = dir.File("save");
    std::string line;
    EXPECT_EQ(ReadStoredFile(path, line), std::nullopt);
    EXPECT_EQ(line, path + " cannot be read (Is a directory): it is kept as it is, and not saved over");
    EXPECT_EQ(ReadStoredFile(path, line), std::nullopt);
    EXPECT_EQ(line, "");

    fs::remove_all(path);
    EXPECT_FALSE(WriteFileAtomically(path, AsBytes("new")));
    EXPECT_FALSE(fs::exists(path));

    EXPECT_EQ(ReadStoredFile(path, line), std::nullopt);
    EXPECT_EQ(line, "");
    EXPECT_FALSE(IsKeptUnread(path));
    EXPECT_TRUE(WriteFileAtomically(path, AsBytes("new")));
    EXPECT_EQ(ReadStoredFile(path, line), (Bytes{'n', 'e', 'w'}));
}

// A FIFO in place of a save has no writer, and an open that waits for one would hold the game at its start.
TEST(AtomicFile, AFifoIsReadAsAFileThatCannotBeReadWithoutWaiting) {
    const test::TempDir dir;
    const std::string path = dir.File("save");
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] {
        ReadFailure failure = ReadFailure::Missing;
        return std::pair(ReadWholeFile(path, &failure), failure);
    });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));  // lets the waiting open go on
        FAIL() << "the read waits for a writer";
    }
    const auto [contents, failure] = read.get();
    EXPECT_EQ(contents, std::nullopt);
    EXPECT_EQ(failure, ReadFailure::Unreadable);
}

}  // namespace
}  // namespace common
