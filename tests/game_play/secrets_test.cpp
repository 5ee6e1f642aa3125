// With every log switched on, a whole session leaves no secret in a log, a file or the standard streams.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "common/md5.h"
#include "common/strings.h"
#include "hall/api/login/account_info.h"
#include "hall/api/nox_logger.h"
#include "platform/java/host_calls.h"
#include "tests/game_play/whole_game.h"

namespace test {
namespace {

namespace fs = std::filesystem;

std::string Lowered(std::string text) {
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// As it is, and in hexadecimal with and without blanks. A part is enough to give it away.
std::vector<std::string> Spellings(std::string_view secret) {
    constexpr size_t kTellingBytes = 8;
    const std::string_view part = secret.substr(secret.size() - kTellingBytes);
    std::string hex;
    std::string spacedHex;
    for (const unsigned char byte : part) {
        hex += common::Format("%02x", byte);
        spacedHex += common::Format(" %02x", byte);
    }
    return {Lowered(std::string(part)), hex, spacedHex};
}

std::string AsText(std::span<const uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

class Secrets : public WholeGame {
protected:
    // The logger reads its switches once, and a file below the working folder comes before the package's.
    void SwitchOnEveryLog() {
        const TempDir dir;
        fs::create_directory(dir.Path() + "/NSDKConfig");
        std::ofstream(dir.Path() + "/NSDKConfig/noxhall.xml")
            << R"(<NOX><Log Errlog="Open" TraceLog="Open" UILog="Open"/></NOX>)";
        const fs::path home = fs::current_path();
        fs::current_path(dir.Path());
        LxGame::ReleaseNoxLogger();
        EXPECT_EQ(LxGame::GetNoxLoggerInstance()->GetLogFlag(),
                  LxGame::kLogErrors | LxGame::kLogTraces | LxGame::kLogToUI);
        fs::current_path(home);
    }

    void NoteTheSecretsOfTheLogin() {
        const auto& account = *LxGame::CDUserAccountInfo::GetInstance();
        ASSERT_GT(account.m_signatureLength, 0);
        m_secrets.emplace("signature", AsText(std::span(account.m_signature).first(account.m_signatureLength)));
        m_secrets.emplace("session key", AsText(account.m_sessionKey));
        m_secrets.emplace("cookie", host::GetSkey());
    }

    void ExpectNoSecretIn(const std::string& place, const std::string& contents) {
        const std::string text = Lowered(contents);
        for (const auto& [name, secret] : m_secrets) {
            for (const std::string& spelling : Spellings(secret)) {
                EXPECT_EQ(text.find(spelling), std::string::npos) << "the " << name << " is in " << place;
            }
        }
    }

private:
    std::multimap<std::string, std::string> m_secrets{
        {"password", kPassword},
        {"password's digest", AsText(common::Md5::Of(std::string_view(kPassword)))},
        {"statistics key", common::GetSettings().statisticsFileKey},
        {"body key", common::GetSettings().accessBodyKey},
    };
};

TEST_F(Secrets, StayOutOfEveryLogAndFile) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    SwitchOnEveryLog();
    [&] {
        ASSERT_TRUE(ChooseGame());
        NoteTheSecretsOfTheLogin();
        ASSERT_NO_FATAL_FAILURE(TourEveryScene());
        NoteTheSecretsOfTheLogin();
        ASSERT_TRUE(SitDown());
        ASSERT_TRUE(player.StartHand());
        rig.Rooms().CutLinks();
        ASSERT_TRUE(stage.StepUntil([&] { return rig.Noted("resume") == 1; }));
    }();
    Quit();
    const std::string streams = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_FALSE(HasFailure()) << streams;

    constexpr const char* kATrace = "Connect MainSvr Success";
    EXPECT_NE(streams.find(kATrace), std::string::npos);
    ExpectNoSecretIn("the standard streams", streams);
    for (const std::string& line : log.Lines()) ExpectNoSecretIn("the device log", line);
    int traceFiles = 0;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(settings.Dir().Path())) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string contents(std::istreambuf_iterator<char>(in), {});
        traceFiles += contents.find(kATrace) != std::string::npos;
        ExpectNoSecretIn(file.path(), contents);
    }
    EXPECT_EQ(traceFiles, 1);
}

}  // namespace
}  // namespace test
