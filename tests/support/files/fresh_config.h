// The service stack's config store, empty and in a folder of the test's own.
#pragma once

#include "service/transport/config/config.h"
#include "tests/support/files/temp_dir.h"

namespace test {

struct FreshConfig {
    FreshConfig() {
        config.setSaveRootPath(dir.Path());
        config.setImei(CGlobalData::kDefaultImei);
        config.loadConfig();
    }

    TempDir dir;
    MConfig::CConfig& config = *MConfig::CConfig::getConfigInstance();
};

}  // namespace test
