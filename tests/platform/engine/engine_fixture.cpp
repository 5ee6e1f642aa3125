/*
 * Gives the engine tests their pictures, a sprite sheet, a font and readable failure messages. The
 * constructor fills the resource folder before a derived fixture's members or a test body load
 * anything from it. WritePicture also serves tests that need a picture of their own.
 */
#include "tests/platform/engine/engine_fixture.h"

#include <SDL_image.h>

#include <filesystem>

#include "platform/engine/backend/surface.h"

namespace engine {

// GoogleTest finds these overloads through the argument's namespace. The conversion to int prints
// a channel as a number even if its type is a character type.
void PrintTo(const Color& color, std::ostream* out) {
    *out << "rgb(" << int{color.r} << ", " << int{color.g} << ", " << int{color.b} << ")";
}

void PrintTo(const Point& point, std::ostream* out) {
    *out << "(" << point.x << ", " << point.y << ")";
}

void PrintTo(const Size& size, std::ostream* out) {
    *out << size.width << " x " << size.height;
}

testing::AssertionResult IsNear(Point actual, Point expected) {
    return testing::AssertionResult((actual - expected).Length() < 0.01F) << testing::PrintToString(actual);
}

testing::AssertionResult IsNear(Color actual, Color expected) {
    // Leaves room for rounding in blends: 125 to 131 all pass for 128. Alpha is not compared.
    const auto near = [](int one, int other) { return std::abs(one - other) <= 3; };
    return testing::AssertionResult(near(actual.r, expected.r) && near(actual.g, expected.g) &&
                                    near(actual.b, expected.b))
           << testing::PrintToString(actual);
}

EngineTest::EngineTest() {
    WritePicture("red.png", 40, 40, [](int, int) { return 0xFFFF0000; });
    WritePicture("green.png", 40, 40, [](int, int) { return 0xFF00FF00; });
    WritePicture("blue.png", 40, 40, [](int, int) { return 0xFF0000FF; });
    WritePicture("flag.png", 40, 20, [](int x, int) { return x < 20 ? 0xFFFF0000 : 0xFF0000FF; });
    // The two frames are the red and the blue half of flag.png, each given as x, y, width and
    // height.
    m_resources.Write("flag.plist", R"(<plist><dict><key>picture</key><string>flag.png</string><key>frames</key><dict>
        <key>left</key><array><integer>0</integer><integer>0</integer><integer>20</integer><integer>20</integer></array>
        <key>right</key><array><integer>20</integer><integer>0</integer><integer>20</integer><integer>20</integer></array>
        </dict></dict></plist>)");
    // The link needs its folder first. Its target is made absolute because a relative one would be
    // resolved from the link's folder, not from the working directory.
    std::filesystem::create_directory(m_resources.File("fonts"));
    std::filesystem::create_symlink(std::filesystem::absolute(KESTR_ASSET_DIR "/fonts/default.ttc"),
                                    m_resources.File("fonts/default.ttc"));
}

void EngineTest::WritePicture(const std::string& name, int width, int height,
                              const std::function<std::uint32_t(int x, int y)>& pixelAt) const {
    // pixelAt gets y counted from the top row and returns alpha, red, green and blue from the
    // highest byte down.
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.Row(y)[static_cast<std::size_t>(x)] = pixelAt(x, y);
    }
    // A failed save is recorded as a test failure but leaves only this function; the caller goes
    // on.
    ASSERT_EQ(IMG_SavePNG(ViewOf(image, image.Bounds(), Alpha::Use).get(), m_resources.File(name).c_str()), 0);
}

}  // namespace engine
