/*
 * Checks where traces and errors end up: on standard output, in a file under the save directory
 * and in the device log. The fixture swaps in a device with a fixed clock and a temporary save
 * directory, so the log file has a known name and its lines known prefixes. A test changes the
 * configuration asset or the device first, then logs through LogBoth, which hands back standard
 * output, and reads the file last.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "hall/api/file_mgr.h"
#include "hall/api/nox_logger.h"
#include "tests/support/hall/hall_services.h"
#include "tests/support/log_capture.h"

namespace LxGame {
namespace {

using testing::ElementsAre;

class MorningDevice : public test::FakeDevice {
public:
    std::tm GetSystemTime() override { return {.tm_sec = 3, .tm_min = 5, .tm_hour = 9}; }
};

class LoggerTest : public test::HallServicesTest {
protected:
    LoggerTest() {
        m_device.saveDir = saveDir.Path();
        SubstituteSystemAPI(&m_device);
    }

    void Configure(const std::string& xml) { OverrideAsset("NSDKConfig/noxhall.xml", xml); }
    std::string File() const { return saveDir.Read("noxhall[ 9- 5- 3].log"); }

    // Answers what reached standard output.
    static std::string LogBoth() {
        testing::internal::CaptureStdout();
        GetNoxLoggerInstance()->OutputTraceLog("trace %d", 1);
        // The argument is itself a conversion, so an output of "error %s" shows that formatted
        // text is not put through a format a second time.
        GetNoxLoggerInstance()->OutputErrLog("error %s", "%s");
        return testing::internal::GetCapturedStdout();
    }

    MorningDevice m_device;
    test::LogCapture m_deviceLog;
};

TEST_F(LoggerTest, ThePackagedConfigurationLogsErrorsOnly) {
    EXPECT_EQ(LogBoth(), "error %s\n");
    EXPECT_EQ(File(), "[ 9: 5: 3][ERROR]:error %s\n");
    EXPECT_THAT(m_deviceLog.Lines(), ElementsAre("CNoxLoggerImpl: error %s", "CNoxLoggerImpl: \n"));
}

TEST_F(LoggerTest, TheUiSwitchShowsTracesWithoutFilingThem) {
    Configure("<NOX><Log UILog='open'/></NOX>");
    EXPECT_EQ(LogBoth(), "trace 1\nerror %s\n");
    EXPECT_EQ(File(), "[ 9: 5: 3][ERROR]:error %s\n");
}

TEST_F(LoggerTest, LongTracesAreCut) {
    Configure("<NOX><Log TraceLog='Open'/></NOX>");
    testing::internal::CaptureStdout();
    GetNoxLoggerInstance()->OutputTraceLog("%s", std::string(3000, 'x').c_str());
    testing::internal::GetCapturedStdout();
    // Of the 3000 characters 2046 are kept, and the line end is added after the cut, so the line
    // is still closed.
    EXPECT_EQ(File(), "[ 9: 5: 3][TRACE]:" + std::string(2046, 'x') + "\n");
}

TEST_F(LoggerTest, AFileThatCannotBeMadeLeavesTheOtherOutputs) {
    m_device.saveDir = saveDir.File("missing");
    EXPECT_EQ(LogBoth(), "error %s\n");
}

TEST_F(LoggerTest, WithoutASaveDirectoryNoFileIsMade) {
    const std::filesystem::path atRoot = "/noxhall[ 9- 5- 3].log";
    const bool wasThere = std::filesystem::exists(atRoot);
    m_device.saveDir = "";
    EXPECT_EQ(LogBoth(), "error %s\n");
    EXPECT_EQ(std::filesystem::exists(atRoot), wasThere);
    // A file that stood there before the test is left alone.
    if (!wasThere) std::filesystem::remove(atRoot);
}

TEST_F(LoggerTest, NothingIsWrittenWithoutAUsableConfiguration) {
    ReleaseFileMgr();
    EXPECT_EQ(LogBoth(), "");
    Configure("<NOX><Log UILog='Open'/>");
    EXPECT_EQ(LogBoth(), "");
    EXPECT_EQ(File(), "");
}

}  // namespace
}  // namespace LxGame
