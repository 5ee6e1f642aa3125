// Puts settings in force for the length of a test.
#pragma once

#include <utility>

#include "common/settings.h"

namespace test {

class ScopedSettings {
public:
    explicit ScopedSettings(common::Settings settings) { common::SetSettings(std::move(settings)); }
    ~ScopedSettings() { common::SetSettings(m_before); }

private:
    common::Settings m_before = common::GetSettings();
};

}  // namespace test
