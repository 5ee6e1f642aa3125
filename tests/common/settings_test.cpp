#include "common/settings.h"

#include <gtest/gtest.h>

namespace common {

void PrintTo(const RefusedSetting& refused, std::ostream* out) {
    *out << "line " << refused.line << ": " << refused.reason;
}

namespace {

TEST(Settings, FileOverridesDefaults) {
    Settings settings;
    EXPECT_TRUE(
        ApplySettingsText("# practice\r\n proxy.host = localhost \r\n\nroom.ports=5000, 5001", settings).empty());
    EXPECT_EQ(settings.proxyHost, "localhost");
    EXPECT_EQ(settings.roomPorts, (std::vector<uint16_t>{5000, 5001}));
}

TEST(Settings, AByteOrderMarkBeforeTheFirstLineIsPassedOver) {
    for (const char* text : {"\xEF\xBB\xBFproxy.host = localhost", "\xEF\xBB\xBF# practice\nproxy.host = localhost"}) {
        Settings settings;
        EXPECT_EQ(ApplySettingsText(text, settings), std::vector<RefusedSetting>{}) << text;
        EXPECT_EQ(settings.proxyHost, "localhost");
    }
    Settings settings;
    EXPECT_EQ(ApplySettingsText("# practice\n\xEF\xBB\xBFproxy.host = localhost", settings),
              (std::vector<RefusedSetting>{{2, "unknown name"}}))
        << "only at the start of the file";
}

TEST(Settings, BadLinesAreNamedWithWhyAndChangeNothing) {
    Settings settings;
    const char* text =
        "unknown = 1\nroom.ports = 1, 70000\nroom.ports = 8x\nproxy.host =\nproxy.host\nproxy.port = 0\n"
        "proxy.port = -1\nproxy.port = 99999999999999999999\nproxy.port = 0x50\nroom.ports = 5000,\n";
    EXPECT_EQ(ApplySettingsText(text, settings), (std::vector<RefusedSetting>{{1, "unknown name"},
                                                                              {2, "out of range"},
                                                                              {3, "not a number"},
                                                                              {4, "no value"},
                                                                              {5, "not of the form name = value"},
                                                                              {6, "out of range"},
                                                                              {7, "out of range"},
                                                                              {8, "out of range"},
                                                                              {9, "not a number"},
                                                                              {10, "no value"}}));
    EXPECT_EQ(settings.roomPorts, Settings().roomPorts);
    EXPECT_EQ(settings.proxyHost, kLoopbackHost);
    EXPECT_EQ(settings.proxyPort, Settings().proxyPort);
}

}  // namespace
}  // namespace common
