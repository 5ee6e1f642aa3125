// A stage with a few plain pictures of its own, and an empty scene on it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/support/files/temp_dir.h"
#include "tests/support/log_capture.h"
#include "tests/support/stage/stage.h"

namespace engine {

inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};

using Events = std::vector<std::string>;

void PrintTo(const Color& color, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Size& size, std::ostream* out);
testing::AssertionResult IsNear(Point actual, Point expected);
testing::AssertionResult IsNear(Color actual, Color expected);

// "red.png", "green.png" and "blue.png" are 40 x 40. "flag.png" is 40 x 20, red on the left and blue on the right;
// "flag.plist" cuts it into the frames "left" and "right".
class EngineTest : public testing::Test {
protected:
    EngineTest();

    void WritePicture(const std::string& name, int width, int height,
                      const std::function<std::uint32_t(int x, int y)>& pixelAt) const;
    std::function<void()> Note(std::string event) {
        return [this, event = std::move(event)] { m_events.push_back(event); };
    }
    Events TakeEvents() { return std::exchange(m_events, {}); }

    Events m_events;
    test::LogCapture m_log;
    test::TempDir m_resources;
    test::Stage m_stage{m_resources.Path()};
    Scene* m_scene = m_stage.Show();
};

}  // namespace engine
