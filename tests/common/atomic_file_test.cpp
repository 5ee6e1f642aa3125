#include "common/atomic_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
    fs::create_symlink(dir.File("missing"), dir.File("link"));
    const struct {
        std::string path;
        ReadFailure failure;
    } cases[] = {{dir.File("missing"), ReadFailure::Missing},
                 {file + "/below", ReadFailure::Missing},
                 {dir.File("folder"), ReadFailure::Unreadable},
                 {dir.File("link"), ReadFailure::Unreadable}};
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

TEST(AtomicFile, APipeInPlaceOfTheFileIsRefusedAtOnce) {
    const test::TempDir dir;
    const std::string path = dir.File("pipe");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    ReadFailure failure{};
    auto read = std::async(std::launch::async, [&] { return ReadWholeFile(path, &failure); });
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        ADD_FAILURE() << "the read waits for a writer";
        ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_EQ(read.get(), std::nullopt);
    EXPECT_EQ(failure, ReadFailure::Unreadable);
    std::string line;
    EXPECT_EQ(ReadStoredFile(path, line), std::nullopt);
    EXPECT_EQ(line, path + " cannot be read (not a regular file): it is kept as it is, and not saved over");
}

// Sparse files: they take no room on the disk.
TEST(AtomicFile, AFileAboveItsBoundIsNotReadAndAStoreKeepsIt) {
    const test::TempDir dir;
    const std::string path = dir.Write("save", "");
    for (const uintmax_t size : {uintmax_t{kSaveReadLimit} + 1, uintmax_t{100} << 30}) {
        SCOPED_TRACE(size);
        fs::resize_file(path, size);
        ReadFailure failure{};
        EXPECT_EQ(ReadWholeFile(path, &failure), std::nullopt);
        EXPECT_EQ(failure, ReadFailure::Unreadable);
        EXPECT_EQ(errno, EFBIG);
    }
    std::string line;
    EXPECT_EQ(ReadStoredFile(path, line), std::nullopt);
    EXPECT_EQ(line, path +
                        " cannot be read (larger than 16 MiB, far more than a save holds): it is kept as it is, and "
                        "not saved over");
    EXPECT_FALSE(WriteFileAtomically(path, AsBytes("new")));
    EXPECT_EQ(fs::file_size(path), uintmax_t{100} << 30);

    fs::resize_file(path, kSaveReadLimit);
    EXPECT_EQ(ReadWholeFile(path)->size(), kSaveReadLimit);
    fs::resize_file(path, kPictureReadLimit);
    EXPECT_EQ(ReadWholeFile(path), std::nullopt);
    EXPECT_EQ(ReadWholeFile(path, nullptr, kPictureReadLimit)->size(), kPictureReadLimit);
}

}  // namespace
}  // namespace common
