/*
 * Opens files by name, from disk and from mounted ZIP packages, and checks what can be read, what
 * is refused and what is logged. The fixture builds a real package, and tests change its bytes in
 * memory, mount the result and read entries back. Most use the fixture's own manager. Those that
 * call ReadNeededFile mount into the shared one from GetFileMgr, and must release it so that its
 * mounts and its list of reported names do not reach the next test.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>

#include "common/atomic_file.h"
#include "hall/runtime/files/file.h"
#include "hall/runtime/files/file_mgr_impl.h"
#include "tests/support/files/temp_dir.h"
#include "tests/support/log_capture.h"

namespace LxGame {
namespace {

// The package is made by the zip program, and holds two stored files around a compressed one.
class FilesTest : public testing::Test {
protected:
    // Entries are stored under a folder and with an added .png, but asked for without either:
    // "first.ini" finds assets/first.ini.png.
    FilesTest() {
        m_dir.Write("assets/first.ini.png", "first content");
        m_dir.Write("assets/packed.png", std::string(500, 'p'));
        m_dir.Write("assets/sub/last.xml.png", "last content");
        // Separate runs of zip add to one archive: -0 stores, -9 compresses. They also fix the
        // order, with first.ini at the front, which the test that patches a header byte by its
        // position relies on.
        const std::string command = "cd '" + m_dir.Path() + "' && zip -q0 app.zip assets/first.ini.png" +
                                    " && zip -q9 app.zip assets/packed.png && zip -q0r app.zip assets/sub";
        // A fatal assertion cannot be used in a constructor, so a failed zip is reported here and
        // the setup goes on.
        EXPECT_EQ(std::system(command.c_str()), 0);
        m_package = m_dir.Read("app.zip");
    }

    bool Mount(const std::string& bytes, bool mapped = true) {
        // A path that is already mounted counts as done, so the old mount has to go before new
        // bytes under the same name are read. On the first call there is none, and the result is
        // ignored.
        m_files.RemoveVFS(m_dir.File("mounted.zip"), mapped);
        return m_files.InsertVFS(m_dir.Write("mounted.zip", bytes), mapped, E_FS_TYPE::Zip, "assets", "");
    }

    static std::string Content(const FileRef& file) {
        if (!file) return "<none>";
        std::string content(file->Size() + 5, '\0');
        content.resize(file->Read(content.data(), file->Size() + 5));
        return content;
    }

    std::string Content(const std::string& name) { return Content(m_files.CreateLxGameFile(name)); }

    test::TempDir m_dir;
    std::string m_package;
    CFileMgr m_files;
};

TEST_F(FilesTest, ReadsStoredEntriesOnlyWhateverStandsAroundTheArchive) {
    for (const bool mapped : {false, true}) {
        // Fifteen bytes in front shift the whole archive, so the offsets recorded in it no longer
        // count from the start of the file. The reader has to allow for that, and for the 3000
        // bytes behind.
        ASSERT_TRUE(Mount("a launcher stub" + m_package + std::string(3000, 'c'), mapped));
        EXPECT_EQ(Content("sub/last.xml"), "last content");
        EXPECT_EQ(Content("packed"), "<none>");
        EXPECT_EQ(Content("missing"), "<none>");
        EXPECT_EQ(Content("first.ini"), "first content");
        // The entry can be opened, but this query does not see inside packages.
        EXPECT_FALSE(m_files.IsFileExist("first.ini"));
        EXPECT_TRUE(m_files.RemoveVFS(m_dir.File("mounted.zip"), mapped));
    }
    // Bytes behind the archive are accepted only up to a limit: 3000 pass above, 65535 do not.
    EXPECT_FALSE(Mount(m_package + std::string(65535, 'c')));
}

TEST_F(FilesTest, MountsAPackageOnceAndOpenFilesOutliveIt) {
    const std::string path = m_dir.File("app.zip");
    EXPECT_FALSE(m_files.InsertVFS(path, true, E_FS_TYPE::Native, "assets", ""));
    EXPECT_TRUE(m_files.InsertVFS(path, true, E_FS_TYPE::Zip, "assets", ""));
    // Mounting again succeeds without adding a second mount: a single removal below is enough, and
    // the next one finds nothing.
    EXPECT_TRUE(m_files.InsertVFS(path, true, E_FS_TYPE::Zip, "assets", ""));
    const FileRef file = m_files.CreateLxGameFile("first.ini");
    EXPECT_TRUE(m_files.RemoveVFS(path, true));
    EXPECT_FALSE(m_files.RemoveVFS(path, true));
    EXPECT_EQ(Content("first.ini"), "<none>");
    // This file was opened before the removal and keeps its data, while a new open of the same
    // name fails.
    EXPECT_EQ(Content(file), "first content");
}

TEST_F(FilesTest, TheMappedModeDecidesWhichKindOfFileComesFirst) {
    const std::string path = m_dir.Write("plain", "text");
    // GetFilePtr tells the two kinds of file apart: null in the default mode, set once mapped
    // files come first.
    EXPECT_EQ(m_files.CreateLxGameFile(path)->GetFilePtr(), nullptr);
    m_files.SetDefaultMappedMode(E_MAPPED_MODE::MappedFirst);
    EXPECT_NE(m_files.CreateLxGameFile(path)->GetFilePtr(), nullptr);
    // A mapping cannot have length zero, yet an empty file must still open and read as empty.
    EXPECT_EQ(Content(m_dir.Write("empty", "")), "");
    EXPECT_EQ(Content(m_dir.Path()), "<none>");
    // A mode outside the ones handled opens nothing, not even the file that opened a moment ago.
    m_files.SetDefaultMappedMode(static_cast<E_MAPPED_MODE>(4));
    EXPECT_EQ(Content(path), "<none>");
}

TEST_F(FilesTest, AWindowNeverLeavesItsStretch) {
    const FileRef container = OpenOrDrop(new CFileMapped(m_dir.Write("bytes", "..\x01\x02\x03\x04\x05..")));
    // Covers bytes 2 to 6 of the nine, the values 1 to 5. Its positions count from its own start.
    const FileRef window = OpenOrDrop(new CFileInLib(container.get(), 2, 5, "window"));
    EXPECT_EQ(window->ReadShort(), 0x0201);
    // A refused seek leaves the position alone. After the short it is 2; one past the end and 2 -
    // 3 = -1 are both refused, so the current byte is still 3.
    EXPECT_FALSE(window->Seek(1, SEEK_END));
    EXPECT_FALSE(window->Seek(-3, SEEK_CUR));
    EXPECT_EQ(*window->GetCurrPtr(), 3);
    EXPECT_TRUE(window->Seek(-2, SEEK_END));
    // Only the bytes 4 and 5 are left of the four asked for; the missing high bytes read as zero,
    // and the position stops at the end, 5.
    EXPECT_EQ(window->ReadInt(), 0x0504);
    EXPECT_EQ(window->Tell(), 5);
    // 2 + 8 = 10 is more than the nine bytes of the container.
    EXPECT_FALSE(OpenOrDrop(new CFileInLib(container.get(), 2, 8, "too long")));
}

TEST_F(FilesTest, AnEntryThatReachesPastTheEndIsRefusedAlone) {
    // A ZIP local header keeps the uncompressed size in bytes 22 to 25, lowest byte first. Setting
    // the last one to 0x7F turns 13 into more than two billion.
    constexpr size_t kHighByteOfFirstSize = 25;
    m_package[kHighByteOfFirstSize] = 0x7F;
    ASSERT_TRUE(Mount(m_package));
    EXPECT_EQ(Content("first.ini"), "<none>");
    EXPECT_EQ(Content("sub/last.xml"), "last content");
}

TEST_F(FilesTest, AnEntryWhoseDataDoesNotMatchItsCrcCannotBeRead) {
    // The new text has the same length, so all offsets and sizes stay right and only the checksum
    // can reveal the change.
    m_package.replace(m_package.find("first content"), 5, "junk!");
    for (const bool mapped : {false, true}) {
        ASSERT_TRUE(Mount(m_package, mapped));
        EXPECT_EQ(Content("first.ini"), "<none>");
        EXPECT_EQ(Content("sub/last.xml"), "last content");
    }
}

TEST_F(FilesTest, AnArchiveThatCannotBeMountedIsNamedWithTheReason) {
    const std::string missing = m_dir.File("missing.zip");
    const std::pair<std::string, std::string> kPackages[] = {
        {m_dir.Write("cut.zip", m_package.substr(0, m_package.size() / 2)), "it is no ZIP archive, or a damaged one"},
        {m_dir.Write("empty.zip", ""), "it is empty"},
        {missing, "it cannot be opened"},
    };
    for (const auto& [path, why] : kPackages) {
        // A new capture for each package, so exactly one line is expected each time.
        test::LogCapture log;
        EXPECT_FALSE(m_files.InsertVFS(path, true, E_FS_TYPE::Zip, "assets", ""));
        EXPECT_EQ(log.Errors(), std::vector<std::string>{"CFileMgr: cannot mount " + path + ": " + why});
    }
    test::LogCapture log;
    EXPECT_FALSE(m_files.InsertVFS(m_dir.File("app.zip"), false, E_FS_TYPE::Native, "assets", ""));
    EXPECT_EQ(log.Errors().size(), 1u);
}

TEST_F(FilesTest, ANeededFileThatCannotBeReadIsNamedOnceWhileTheManagerLives) {
    test::LogCapture log;
    // Mounts into the shared manager, because ReadNeededFile takes no manager of its own.
    ASSERT_TRUE(GetFileMgr()->InsertVFS(m_dir.File("app.zip"), true, E_FS_TYPE::Zip, "assets", ""));
    const std::string absent = "absent.xml";
    EXPECT_EQ(ReadNeededFile("first.ini"), "first content");
    EXPECT_EQ(ReadNeededFile(absent), std::nullopt);
    // Asked for a second time, the file is missing again, but no second line is logged.
    EXPECT_EQ(ReadNeededFile(absent), std::nullopt);
    // This entry reads well, so the line names it without a reason in brackets.
    ReportUnreadableFile("first.ini");
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{
                  "CFileMgr: missing or damaged file: absent.xml (it is not in " + m_dir.File("app.zip") + ")",
                  "CFileMgr: missing or damaged file: first.ini"}));
    ReleaseFileMgr();
    EXPECT_EQ(ReadNeededFile(absent), std::nullopt);
    // The list of names already reported went with the old manager, so the same file is reported
    // again.
    EXPECT_EQ(log.TakeErrors().size(), 1u);
    ReleaseFileMgr();
}

TEST_F(FilesTest, ANeededFileThatCannotBeReadFromThePackageNamesItAndWhy) {
    // The last end record and the first directory header, found by their signatures. Between them
    // lies the archive's directory.
    const size_t end = m_package.rfind("PK\5\6");
    const size_t directory = m_package.find("PK\1\2");
    // Returns a copy of the package with one 32-bit number changed. memcpy is used because the
    // position need not be aligned, and a negative change works because unsigned addition wraps
    // around.
    const auto withWord = [&](size_t at, int change) {
        std::string package = m_package;
        uint32_t word = 0;
        std::memcpy(&word, &package[at], 4);
        word += change;
        std::memcpy(&package[at], &word, 4);
        return package;
    };
    std::string junk = m_package;
    // Overwrites just the directory. The entries and the end record stay as they were, so the
    // package still mounts and the damage shows only on reading.
    std::fill(junk.begin() + static_cast<long>(directory), junk.begin() + static_cast<long>(end), 'j');
    const struct {
        const char* name;
        std::string package;
        // PATH stands for the package's path, which is known only inside the loop and is put in
        // there.
        std::string why;
    } kCases[] = {
        {"size.zip", withWord(end + 12, -46), "the directory of PATH is damaged"},
        {"junk.zip", junk, "the directory of PATH is damaged"},
        {"offset.zip", withWord(end + 16, -10), "it is damaged in PATH"},
        {"sound.zip", m_package, "it is not in PATH"},
    };
    for (const auto& [name, package, why] : kCases) {
        SCOPED_TRACE(name);
        const std::string path = m_dir.Write(name, package);
        // The undamaged package is asked for a name it lacks, since its first.ini could be read.
        // The others are asked for an entry that was there before the damage.
        const std::string file = name == std::string("sound.zip") ? "absent.xml" : "first.ini";
        test::LogCapture log;
        ASSERT_TRUE(GetFileMgr()->InsertVFS(path, true, E_FS_TYPE::Zip, "assets", ""));
        EXPECT_EQ(ReadNeededFile(file), std::nullopt);
        std::string line = "CFileMgr: missing or damaged file: " + file + " (" + why + ")";
        line.replace(line.find("PATH"), 4, path);
        EXPECT_EQ(log.Errors(), std::vector<std::string>{line});
        // Drops the mount and the reported names; otherwise first.ini, named in one round, would
        // not be logged again in the next.
        ReleaseFileMgr();
    }
}

// The entry's data is sparse in the file that is zipped, but not in the package.
TEST_F(FilesTest, AFileLargerThanAnyOfTheInstallIsNotRead) {
    const std::string big = m_dir.Write("assets/big.png", "");
    std::filesystem::resize_file(big, common::kPictureReadLimit + 1);
    const std::string command = "cd '" + m_dir.Path() + "' && zip -q0 app.zip assets/big.png";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Leaves the package's copy as the only one.
    std::filesystem::remove(big);
    // Mounts the archive on disk, because m_package was read before the large entry was added.
    ASSERT_TRUE(m_files.InsertVFS(m_dir.File("app.zip"), true, E_FS_TYPE::Zip, "assets", ""));
    EXPECT_EQ(m_files.CreateLxGameFile("big"), nullptr);
    EXPECT_EQ(Content("first.ini"), "first content");

    const std::string layout = m_dir.Write("large.xml", "");
    std::filesystem::resize_file(layout, common::kLayoutReadLimit + 1);
    EXPECT_EQ(ReadWholeFile(layout), std::nullopt);
    // The limit itself is still allowed; one byte more, as above, is not.
    std::filesystem::resize_file(layout, common::kLayoutReadLimit);
    EXPECT_EQ(ReadWholeFile(layout)->size(), common::kLayoutReadLimit);
    ReleaseFileMgr();
}

TEST_F(FilesTest, NoDamagedByteMakesAFileLargerThanThePackage) {
    const test::LogCapture log;  // for the packages that cannot be mounted
    for (size_t at = 0; at < m_package.size(); ++at) {
        std::string damaged = m_package;
        // Inverts all eight bits of one byte, a different byte in each round.
        damaged[at] ^= '\xFF';
        Mount(damaged);
        EXPECT_LT(Content("sub/last.xml").size(), m_package.size()) << at;
    }
    // Without its last ten bytes the package has no complete end record.
    EXPECT_FALSE(Mount(m_package.substr(0, m_package.size() - 10)));
}

TEST_F(FilesTest, AStdioFileOpensInTheModeAsked) {
    const std::string path = m_dir.Write("plain", "old text");
    // The returned file is a temporary in the lines below, so it is closed at the end of each
    // statement. The next open relies on that to see what was written.
    const auto open = [&](const char* mode) { return OpenOrDrop(new CFile(path, mode)); };
    EXPECT_EQ(Content(open("r+b")), "old text");
    EXPECT_EQ(open("ab")->Write("!", 1), 1);
    EXPECT_EQ(Content(open("rb")), "old text!");
    // Opening for writing empties the existing file at once, before anything is written.
    EXPECT_EQ(open("wb")->Size(), 0);
    EXPECT_EQ(Content(open("rb")), "");
    // Not a valid mode, so no file comes back.
    EXPECT_FALSE(open("q"));
    EXPECT_TRUE(OpenOrDrop(new CFile(m_dir.File("made"), "wb")));
    EXPECT_TRUE(m_dir.Has("made"));
}

// Nobody is at the other end of a FIFO in place of a file, and an open that waited for someone would never come back.
TEST_F(FilesTest, AFifoOpensAsNoFileWithoutWaiting) {
    const std::string fifo = m_dir.File("fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A plain open for reading waits for a writer and one for writing waits for a reader, so both
    // directions are tried, and the mapped file too.
    const struct {
        bool mapped;
        const char* mode;
    } opens[] = {{false, "rb"}, {false, "wb"}, {true, "rb"}};
    for (const auto& [mapped, mode] : opens) {
        SCOPED_TRACE(testing::Message() << (mapped ? "mapped" : mode));
        auto opened = std::async(std::launch::async, [&] {
            return mapped ? OpenOrDrop(new CFileMapped(fifo)) : OpenOrDrop(new CFile(fifo, mode));
        });
        // The release opens the FIFO for reading and writing together, because the stuck side may
        // be either. Without it, get() below would never return.
        if (opened.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ::close(::open(fifo.c_str(), O_RDWR | O_NONBLOCK));  // lets the waiting open go on
            ADD_FAILURE() << "the open waits for the other end";
        }
        EXPECT_FALSE(opened.get());
    }
}

}  // namespace
}  // namespace LxGame
