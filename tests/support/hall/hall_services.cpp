#include "tests/support/hall/hall_services.h"

#include <cstdio>
#include <cstdlib>

#include "hall/api/file_mgr.h"
#include "hall/api/nox_logger.h"
#include "hall/runtime/text/config_parser.h"
#include "hall/runtime/text/string_manipulate.h"

namespace test {
namespace {

void ReleaseSingletons() {
    LxGame::ReleaseNoxLogger();
    LxGame::ReleaseConfigParser();
    LxGame::ReleaseFileMgr();
}

// Archives that are not mapped are searched before those that are.
bool Mount(const std::string& package, bool mapped) {
    return LxGame::GetFileMgr()->InsertVFS(package, mapped, LxGame::E_FS_TYPE::Zip, "assets", "");
}

}  // namespace

void FakeDevice::GetDeviceScreenSize(int& width, int& height) {
    width = screenWidth;
    height = screenHeight;
}

void FakeDevice::GetMd5ByteArray(char* buf, unsigned size, unsigned& count) {
    count = static_cast<unsigned>(passwordDigest.copy(buf, size));
}

bool FakeDevice::Relative2AbsolutePath(const char* rel, char* buf, unsigned size) {
    return rootPath && LxGame::CopyTruncated(buf, size, *rootPath + "/" + rel);
}

void FakeDevice::RemoveFile(const char* path) {
    if (path) std::remove(path);
}

bool FakeDevice::PlayVibrate() {
    if (canVibrate) ++vibrations;
    return canVibrate;
}

void FakeDevice::Copy(const std::string& text, char* buf, unsigned size) {
    LxGame::CopyTruncated(buf, size, text);
}

HallServices::HallServices() {
    ReleaseSingletons();
    device.saveDir = saveDir.Path();
    device.rootPath = saveDir.Path();
    LxGame::SubstituteSystemAPI(&device);
    EXPECT_TRUE(Mount(KESTR_PACKAGE_PATH, true)) << "run the test from its own folder in the build tree";
}

HallServices::~HallServices() {
    ReleaseSingletons();
    LxGame::SubstituteSystemAPI(nullptr);
}

void HallServices::OverrideAsset(const std::string& name, const std::string& text) {
    const std::string package = m_packages.File("overrides.zip");
    LxGame::GetFileMgr()->RemoveVFS(package, false);
    m_packages.Write("assets/" + name + ".png", text);
    const std::string command =
        "cd '" + m_packages.Path() + "' && rm -f overrides.zip && zip -q0r overrides.zip assets";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(Mount(package, false));
    LxGame::ReleaseNoxLogger();
}

}  // namespace test
