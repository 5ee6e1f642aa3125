// With every log switched on, a whole session leaves no secret in a log, a file or the standard streams.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>

#include "common/bytes.h"
#include "common/md5.h"
#include "common/strings.h"
#include "hall/api/login/account_info.h"
#include "hall/api/login/remembered_accounts.h"
#include "hall/api/nox_logger.h"
#include "platform/java/host_calls.h"
#include "tests/game_play/whole_game.h"
#include "tests/support/hex.h"

namespace test {
namespace {

namespace fs = std::filesystem;

// The credential key's own file holds it by design, and only there.
constexpr const char* kCredentialKeyFile = "tgtgt.key";

// The separator goes between bytes only: "AB" with "%02x" and a space gives "41 42". The loop
// variable is unsigned because a signed char from 0x80 up would reach the format as a negative
// number and print more than two digits.
std::string HexOf(std::string_view bytes, const char* format, std::string_view separator) {
    std::string hex;
    for (const unsigned char byte : bytes) {
        if (!hex.empty()) hex += separator;
        hex += common::Format(format, byte);
    }
    return hex;
}

// Only the characters that the bytes fix, whatever follows them: floor(8n / 6) of them.
std::string Base64Of(std::string_view bytes) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        // Only the lowest bitCount bits still wait to be written. Older ones move up and fall off
        // the unsigned 32-bit value, and the mask below hides those that are left.
        bits = (bits << 8) | byte;
        // At most five bits wait between bytes, and those left at the end are dropped, since the
        // next byte would decide their character. For 0x41 0x42 the first byte gives Q and keeps
        // two bits, the second gives U and keeps four, so the result is "QU" without padding.
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kDigits[(bits >> (bitCount - 6)) & 0x3f];
    }
    return text;
}

// Every spelling of every piece of the secrets, looked up at each place in a text.
class SecretSearch {
public:
    // A piece this long gives a secret away. A shorter secret is searched whole.
    static constexpr size_t kTellingBytes = 8;

    void Add(const std::string& name, std::string_view secret, std::string exceptIn = {}) {
        // An empty secret would make one piece of length 0, whose empty spelling matches at each
        // place of a text. The assertion returns from Add alone, so the caller goes on to its next
        // secret.
        ASSERT_FALSE(secret.empty()) << "the " << name << " is missing";
        const size_t piece = std::min(kTellingBytes, secret.size());
        // Pieces start at each byte, so 16 bytes give 9 overlapping pieces. Base64 needs this too:
        // it encodes in groups of three bytes, and a piece's spelling appears only where the piece
        // begins a group. Of three neighbouring pieces one does, so ten leaked bytes are enough at
        // any offset.
        for (size_t at = 0; at + piece <= secret.size(); ++at) {
            const std::string_view bytes = secret.substr(at, piece);
            const std::pair<const char*, std::string> spellings[] = {
                {"as it is", std::string(bytes)},
                {"in hexadecimal", HexOf(bytes, "%02x", "")},
                {"in hexadecimal", HexOf(bytes, "%02X", "")},
                {"in spaced hexadecimal", HexOf(bytes, "%02x", " ")},
                {"in spaced hexadecimal", HexOf(bytes, "%02X", " ")},
                {"in base64", Base64Of(bytes)},
            };
            for (const auto& [how, spelling] : spellings) {
                // The map's key is a view, so it must point into the string kept in m_texts, not
                // into the spelling, which ends with this round of the loop.
                const std::string_view kept = m_texts.emplace_back(spelling);
                m_byLength[kept.size()].emplace(kept, Spelling{"the " + name + " " + how, exceptIn});
            }
        }
    }

    // Each finding once.
    std::set<std::string> FoundIn(std::string_view text, const std::string& fileName = {}) const {
        std::set<std::string> found;
        for (const auto& [length, spellings] : m_byLength) {
            // A text shorter than the spelling gives no round at all, and the last round ends
            // exactly at the end of the text.
            for (size_t at = 0; at + length <= text.size(); ++at) {
                const auto spelling = spellings.find(text.substr(at, length));
                if (spelling == spellings.end() || spelling->second.exceptIn == fileName) continue;
                // Up to 40 characters before the finding are shown, fewer near the start of the
                // text. A finding of 16 characters at 100 is shown from 60 to 156; substr cuts
                // what would pass the end.
                const std::string_view context = text.substr(at - std::min<size_t>(at, 40), 80 + length);
                // The context is part of the entry, so the set merges two findings only when the
                // text around them is equal as well.
                found.insert(spelling->second.what + ", near \"" + std::string(context) + "\"");
            }
        }
        return found;
    }

private:
    struct Spelling {
        std::string what;
        std::string exceptIn;
    };
    // Owns the characters that the keys of m_byLength view. A deque leaves its elements in place
    // as it grows, whereas a growing vector would move short strings and leave the views dangling.
    // A copy of the whole object would still view the texts of the first.
    std::deque<std::string> m_texts;
    // Grouped by length, so that a search takes one substring and one lookup per length at each
    // place. Pieces of eight bytes have spellings of 8, 10, 16 and 23 characters.
    std::map<size_t, std::unordered_multimap<std::string_view, Spelling>> m_byLength;
};

// Nine bytes from inside a secret, each way in which a log could write them.
TEST(SecretSearch, FindsAPieceInEverySpelling) {
    SecretSearch search;
    search.Add("key", Hex("0e7bd23d99 41423527836fbbbebb 9f8b"), "key.file");
    // The run of nine bytes holds two whole pieces. In base64 it is the first that matches, by its
    // ten characters QUI1J4Nvu7.
    for (const char* text : {"AB5'\x83o\xbb\xbe\xbb", "41423527836fbbbebb", "41423527836FBBBEBB",
                             "41 42 35 27 83 6f bb be bb", "41 42 35 27 83 6F BB BE BB", "QUI1J4Nvu767"}) {
        EXPECT_FALSE(search.FoundIn(common::Format("[%s]", text)).empty()) << text;
    }
    // Seven bytes are one short of a piece. Their base64 agrees for nine characters and then has w
    // where the piece has 7.
    EXPECT_TRUE(search.FoundIn("[AB5'\x83o\xbb] [41423527836fbb] [QUI1J4Nvuw==]").empty());
    EXPECT_TRUE(search.FoundIn("AB5'\x83o\xbb\xbe\xbb", "key.file").empty());
}

class Secrets : public WholeGame {
protected:
    Secrets() {
        const common::Settings& settings = common::GetSettings();
        m_secrets.Add("password", kPassword);
        m_secrets.Add("password's digest", common::AsText(common::Md5::Of(std::string_view(kPassword))));
        m_secrets.Add("statistics key", settings.statisticsFileKey);
        m_secrets.Add("body key", settings.accessBodyKey);
        // The setting is hexadecimal text, so the key is searched both as it is written there and
        // as the bytes it stands for.
        m_secrets.Add("body key's bytes", Hex(settings.accessBodyKey));
    }

    // The logger reads its switches once, and a file below the working folder comes before the package's.
    void SwitchOnEveryLog() {
        const TempDir dir;
        fs::create_directory(dir.Path() + "/NSDKConfig");
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before the logger reads it.
        std::ofstream(dir.Path() + "/NSDKConfig/noxhall.xml")
            << R"(<NOX><Log Errlog="Open" TraceLog="Open" UILog="Open"/></NOX>)";
        const fs::path home = fs::current_path();
        fs::current_path(dir.Path());
        // Drops the logger that may have read other switches; the next call makes one while the
        // working folder is still the temporary one.
        LxGame::ReleaseNoxLogger();
        // An expectation and not an assertion, because an early return would skip the way back to
        // the home folder.
        EXPECT_EQ(LxGame::GetNoxLoggerInstance()->GetLogFlag(),
                  LxGame::kLogErrors | LxGame::kLogTraces | LxGame::kLogToUI);
        // Must come before the end of the function, where TempDir goes out of scope.
        fs::current_path(home);
    }

    // Each login brings a new ticket, session and cookie.
    void NoteTheSecretsOfTheLogin() {
        const auto& account = *LxGame::CDUserAccountInfo::GetInstance();
        // Only the used part of the buffer is taken; pieces of the rest would be searched for as
        // if they were secret.
        m_secrets.Add("signature", common::AsText(std::span(account.m_signature).first(account.m_signatureLength)));
        m_secrets.Add("session key", common::AsText(account.m_sessionKey));
        m_secrets.Add("cookie", host::GetSkey());

        LxGame::_tagAuthRemeberInfo remembered{.uin = PracticeRig::kUin};
        ASSERT_TRUE(LxGame::GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&remembered));
        m_secrets.Add("password signature",
                      common::AsText(std::span(remembered.signature).first(remembered.signatureLength)));
        m_secrets.Add("session id", common::FieldText(remembered.sessionId));

        std::ifstream keyFile(fs::path(settings.Dir().Path()) / kCredentialKeyFile, std::ios::binary);
        // A file that cannot be opened reads as an empty string, which Add then reports as a
        // failure.
        const std::string credentialKey(std::istreambuf_iterator<char>(keyFile), {});
        m_secrets.Add("credential key", credentialKey, kCredentialKeyFile);
    }

    void ExpectNoSecretIn(const std::string& place, std::string_view contents, const std::string& fileName = {}) {
        for (const std::string& finding : m_secrets.FoundIn(contents, fileName)) {
            // Does not return, so the remaining findings of this place are reported too.
            ADD_FAILURE() << finding << " is in " << place;
        }
    }

private:
    SecretSearch m_secrets;
};

TEST_F(Secrets, StayOutOfEveryLogAndFile) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    SwitchOnEveryLog();
    // A failed assertion leaves only this lambda, so the session is still ended and the captured
    // output still fetched and shown with the failure.
    [&] {
        ASSERT_TRUE(ChooseGame());
        ASSERT_NO_FATAL_FAILURE(NoteTheSecretsOfTheLogin());
        ASSERT_NO_FATAL_FAILURE(TourEveryScene());
        // The login may have changed during the tour, so its secrets are noted again; those of the
        // first login stay in the search.
        ASSERT_NO_FATAL_FAILURE(NoteTheSecretsOfTheLogin());
        ASSERT_TRUE(SitDown());
        ASSERT_TRUE(player.StartHand());
        // The cut brings a reconnection into the logs as well, and the wait below lets the hand
        // come back before the session ends.
        rig.Rooms().CutLinks();
        ASSERT_TRUE(stage.StepUntil([&] { return rig.Noted("resume") == 1; }));
    }();
    // Comes before the capture is fetched and the files are read, so that what the session writes
    // while it ends is included.
    Quit();
    const std::string streams = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_FALSE(HasFailure()) << streams;

    // A line that the session is bound to log. Finding it shows that the logs were on and
    // captured; with silent logs the checks for secrets would pass without having tested anything.
    constexpr const char* kATrace = "Connect MainSvr Success";
    EXPECT_NE(streams.find(kATrace), std::string::npos);
    ExpectNoSecretIn("the standard streams", streams);
    std::string deviceLog;
    for (const std::string& line : log.Lines()) deviceLog += line + "\n";
    ExpectNoSecretIn("the device log", deviceLog);
    int traceFiles = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(settings.Dir().Path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string contents(std::istreambuf_iterator<char>(in), {});
        // Adds one per file, however often the line occurs in it. The count of exactly one below
        // shows that the walk reached the trace log.
        traceFiles += contents.find(kATrace) != std::string::npos;
        ExpectNoSecretIn(file.path(), contents, file.path().filename());
    }
    EXPECT_EQ(traceFiles, 1);
}

}  // namespace
}  // namespace test
