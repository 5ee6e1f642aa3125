#include "common/url_encoding.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(UrlEncoding, EncodesAllButLettersAndDigits) {
    EXPECT_EQ(URLEncode("a b/1Z-&=+\xE4"), "a%20b%2F1Z%2D%26%3D%2B%E4");
}

TEST(UrlEncoding, DecodesEitherCaseAndKeepsABrokenEscape) {
    const std::pair<const char*, const char*> cases[] = {
        {"a%2Fb+c", "a/b c"}, {"%e4%2f", "\xE4/"}, {"100%", "100%"}, {"%4", "%4"}, {"%zz%41", "%zzA"}};
    for (const auto& [encoded, plain] : cases) EXPECT_EQ(URLDecode(encoded), plain);
}

}  // namespace
}  // namespace common
