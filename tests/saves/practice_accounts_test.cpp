// The practice servers' account files, with each call that reads one failing in turn.
#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

#include "practice/accounts/account_store.h"
#include "tests/saves/failing_call.h"
#include "tests/support/files/temp_dir.h"

namespace test {
namespace {

using testing::ElementsAre;

// The file calls of a whole-file read, in order.
constexpr std::string_view kReadCalls[] = {"open", "fstat", "read"};

// The newline that ends the last line adds no empty entry: "a\nb\n" gives two lines, and empty
// text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(PracticeAccountFiles, OneThatCannotBeReadIsNamedAndNeverReplaced) {
    constexpr const char* kStored = "beans 777\nwins 9\n";
    // The number is both the index into the list and the count of calls let through: 0 fails the
    // open, 1 the fstat and 2 the read.
    for (int number = 0; number < std::ssize(kReadCalls); ++number) {
        SCOPED_TRACE(std::string(kReadCalls[number]));
        const TempDir dir;
        // The file and the store are made before the fault is armed, so their own file calls do
        // not shift the numbers.
        const std::string path = dir.Write("10001.txt", kStored);
        practice::AccountStore store(dir.Path());
        testing::internal::CaptureStderr();
        // Optional, so that the fault can be ended in the middle of the test.
        std::optional<FailingCall> fault(number);
        practice::Account& account = store.Get(10001);
        // Also holds the read to the order in kReadCalls: another order or an extra call would
        // strike a different name.
        EXPECT_EQ(fault->Struck(), kReadCalls[number]);
        // Ends the fault before the saves. If the read had made too few calls, the fault would
        // otherwise still be waiting and hit one of them.
        fault.reset();

        // The stored 777 must not leak into the account when the read fails after the open.
        EXPECT_EQ(account.beans, practice::kStartingBeans) << "the account is played from memory";
        // Changes the account, so that a save which went through after all would alter the stored
        // text.
        account.RecordHand(100, true);
        store.Save(account);
        store.Save(account);
        // The healthy account must add no line: one line for the read and one for each refused
        // save make the three expected.
        store.Save(store.Get(10002));
        EXPECT_THAT(Lines(testing::internal::GetCapturedStderr()),
                    ElementsAre("kestr-practice: cannot read " + path +
                                    " (Input/output error); the account is kept in memory for this run",
                                "kestr-practice: not saving " + path + ", which could not be read",
                                "kestr-practice: not saving " + path + ", which could not be read"));
        EXPECT_EQ(dir.Read("10001.txt"), kStored);
        EXPECT_TRUE(dir.Has("10002.txt")) << "a missing file is made as before";
    }
}

// The folder on a disk that is not there now: the link is the only way back to the account.
TEST(PracticeAccountFiles, ALinkToNothingIsNamedAndKept) {
    const TempDir dir;
    const std::string path = dir.File("10001.txt");
    // The link's target is not made. An open that creates files would follow the link and make it,
    // which the last check rules out.
    std::filesystem::create_symlink(dir.File("nowhere"), path);
    practice::AccountStore store(dir.Path());
    testing::internal::CaptureStderr();
    practice::Account& account = store.Get(10001);
    account.RecordHand(100, true);
    store.Save(account);
    EXPECT_THAT(Lines(testing::internal::GetCapturedStderr()),
                ElementsAre("kestr-practice: cannot read " + path +
                                " (a link to nothing); the account is kept in memory for this run",
                            "kestr-practice: not saving " + path + ", which could not be read"));
    // is_symlink looks at the link itself, so this fails if a save renamed a plain file over it.
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

}  // namespace
}  // namespace test
