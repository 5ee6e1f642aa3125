/*
 * Runs the patcher through its Java entry on small files in a temporary directory and checks the
 * return value, the last log line and the resulting file. Patches are built by hand from a new
 * size, control triples, diff bytes and extra bytes. Each test starts with an old file holding
 * "abcdef" and no patch, so a test writes its patch before a Restore that should get past opening
 * it.
 */
#include "ui/shell/update/patcher.h"

#include <gmock/gmock.h>

#include "tests/support/files/patch_writer.h"
#include "tests/support/files/temp_dir.h"
#include "tests/support/jvm/jvm.h"
#include "tests/support/log_capture.h"

namespace {

using namespace test::patch;

// One more than a signed 32-bit integer can hold. The int64_t operand keeps the shift itself from
// overflowing.
constexpr int64_t kTwoGiB = int64_t{1} << 31;

class Patcher : public test::JvmTest {
protected:
    // Gives 1 for success, 0 for failure and -1 if the call yields no value. The default new name
    // is not ASCII, so the path conversion is tested too.
    int Restore(const std::string& oldName = "old", const std::string& newName = "新包") const {
        return jni::Class::Find("com/norvane/vistro/kestr/wexalDownloader")
            .Call<int>("restoreApk", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)I", dir.File(oldName),
                       dir.File(newName), dir.File("patch"))
            .value_or(-1);
    }
    std::string LastLine() const { return log.Lines().back(); }

    test::LogCapture log;
    test::TempDir dir;
    // Must stay below dir, because members are initialised in order and this one writes into it.
    const std::string oldPath = dir.Write("old", "abcdef");
};

TEST_F(Patcher, RebuildsTheNewFile) {
    std::string large;
    for (int i = 0; large.size() < 300'000; ++i) large += std::to_string(i * 7919 % 100'003);
    // A triple is bytes to add to old ones, extra bytes to copy, then a seek in the old file. In
    // the second case abc plus 1, 1, -1 gives bcb, XY is copied, the seek skips d, and ef plus 2,
    // 2 gives gh.
    const std::pair<std::string, std::string> cases[] = {
        {Patch(0, {}, "", ""), ""},
        {Patch(7, {3, 2, 1, 2, 0, 0}, "\1\1\xFF\2\2", "XY"), "bcbXYgh"},
        {Patch(4, {0, 0, 4, 2, 0, -6, 2, 0, 0}, std::string(4, '\0'), ""), "efab"},
        // Before the old file's start and past its end.
        {Patch(6, {0, 0, -2, 3, 0, 4, 3, 0, 0}, "<<\1\1>>", ""), "<<bg>>"},
        {Patch(std::ssize(large), {0, std::ssize(large), 0}, "", large), large},
    };
    for (const auto& [patch, rebuilt] : cases) {
        // The results overwrite each other, so the 4 bytes after the 7 would show a tail left
        // behind.
        dir.Write("patch", patch);
        EXPECT_EQ(Restore(), 1) << LastLine();
        EXPECT_EQ(dir.Read("新包"), rebuilt);
    }
    EXPECT_THAT(log.Lines(), testing::Contains("apkRestore: oldapk:" + oldPath));
}

TEST_F(Patcher, ACorruptPatchLeavesTheEarlierFile) {
    const std::string good = Patch(4, {2, 2, 0}, "\1\1", "XY");
    // Each patch breaks one rule. A size of 2 * kTwoGiB + 4 would become a plausible 4 if cut to
    // 32 bits, and the lengths -1 and 5 add up to the right size.
    const std::pair<const char*, std::string> cases[] = {
        {"short header", good.substr(0, 31)},
        {"wrong magic", "BSDIFF41" + good.substr(8)},
        {"cut block", good.substr(0, good.size() - 15)},
        {"negative block length", "BSDIFF40" + Numbers({-1}) + good.substr(16)},
        {"negative size", Patch(-4, {2, 2, 0}, "\1\1", "XY")},
        {"size past 32 bits", Patch(2 * kTwoGiB + 4, {2, 2, 0}, "\1\1", "XY")},
        {"seek of 2 GiB", Patch(4, {2, 2, kTwoGiB}, "\1\1", "XY")},
        {"diff past the end", Patch(4, {5, 0, 0}, "12345", "")},
        {"extra past the end", Patch(4, {2, 3, 0}, "12", "345")},
        {"negative length", Patch(4, {-1, 5, 0}, "", "12345")},
        {"steps run out", Patch(5, {2, 2, 0}, "123", "345")},
        {"data runs out", Patch(kTwoGiB - 1, {kTwoGiB - 1, 0, 0}, "1", "")},
    };
    dir.Write("新包", "earlier");
    for (const auto& [fault, patch] : cases) {
        SCOPED_TRACE(fault);
        dir.Write("patch", patch);
        EXPECT_EQ(Restore(), 0);
        EXPECT_EQ(LastLine(), "apkRestore: Corrupt patch\n");
        EXPECT_EQ(dir.Read("新包"), "earlier");
    }
}

TEST_F(Patcher, AFileThatCannotBeUsedIsNamedAndNothingIsCreated) {
    // No patch has been written yet, so opening it fails first.
    EXPECT_EQ(Restore(), 0);
    EXPECT_EQ(LastLine(), "apkRestore: fopen(" + dir.File("patch") + ")");

    dir.Write("patch", Patch(2, {0, 2, 0}, "", "XY"));
    EXPECT_EQ(Restore("missing"), 0);
    EXPECT_EQ(LastLine(), "apkRestore: " + dir.File("missing"));
    EXPECT_FALSE(dir.Has("missing") || dir.Has("新包"));

    // "old" is a plain file, so nothing can be created below it.
    EXPECT_EQ(Restore("old", "old/new"), 0);
    EXPECT_EQ(LastLine(), "apkRestore: " + dir.File("old/new"));

    const char* const tooFew[] = {"patcher", "old"};
    // Here 1 means failure, the reverse of restoreApk.
    EXPECT_EQ(bspatch(2, tooFew), 1);
    EXPECT_EQ(LastLine(), "apkRestore: usage: patcher oldfile newfile patchfile\n");
}

}  // namespace
