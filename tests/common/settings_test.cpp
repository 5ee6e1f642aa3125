#include "common/settings.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Settings, FileOverridesDefaults) {
    Settings settings;
    EXPECT_TRUE(
        ApplySettingsText("# practice\r\n proxy.host = localhost \r\n\nroom.ports=5000, 5001", settings).empty());
    EXPECT_EQ(settings.proxyHost, "localhost");
    EXPECT_EQ(settings.roomPorts, (std::vector<uint16_t>{5000, 5001}));
}

TEST(Settings, BadLinesAreNamedAndChangeNothing) {
    Settings settings;
    const char* text = "unknown = 1\nroom.ports = 1, 70000\nroom.ports = 8x\nproxy.host =\nproxy.host";
    EXPECT_EQ(ApplySettingsText(text, settings), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(settings.roomPorts, Settings().roomPorts);
    EXPECT_EQ(settings.proxyHost, kLoopbackHost);
}

}  // namespace
}  // namespace common
