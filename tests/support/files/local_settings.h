// A fresh settings store in a writable directory of the test's own.
#pragma once

#include <string>

#include "game/settings/user_default.h"
#include "platform/engine/resources/file_paths.h"
#include "tests/support/files/temp_dir.h"

namespace test {

// Drops the shared settings object and points the writable path at a temporary folder, then undoes
// both on destruction. The arrow operator asks for the shared object anew at each use.
class LocalSettings {
public:
    LocalSettings() {
        VADUserDefault::purgeSharedUserDefault();
        engine::FilePaths::Shared().SetWritablePath(m_dir.Path());
    }
    ~LocalSettings() {
        VADUserDefault::purgeSharedUserDefault();
        engine::FilePaths::Shared().SetWritablePath(m_earlierPath);
    }

    VADUserDefault* operator->() const { return VADUserDefault::sharedUserDefault(); }
    const TempDir& Dir() const { return m_dir; }

private:
    TempDir m_dir;
    // Read before the constructor body replaces the path, since members are initialised first.
    std::string m_earlierPath = engine::FilePaths::Shared().WritablePath();
};

}  // namespace test
