#include <climits>

#include "hall/runtime/system/android_system_api.h"

namespace LxGame {
namespace {

ISystemAPI* g_substitute = nullptr;

// Neither this nor the device's API is ever destroyed, so other objects may use them from their destructors at exit.
class CSystemAPIFactoryImpl : public ISystemAPIFactory {
public:
    bool Initialize() override { return true; }
    void Finalize() override {}
    ISystemAPI* GetSystemAPI() override { return g_substitute ? g_substitute : &m_device; }

private:
    CAndroidSystemAPI m_device;
};

}  // namespace

ISystemAPIFactory* GetSystemFactoryInstance() {
    static auto* const factory = new CSystemAPIFactoryImpl;
    return factory;
}

void SubstituteSystemAPI(ISystemAPI* api) {
    g_substitute = api;
}

std::string SystemText(void (ISystemAPI::*question)(char*, unsigned)) {
    char text[PATH_MAX] = "";
    (SystemAPI().*question)(text, sizeof text);
    return text;
}

std::string SaveFilePath(const std::string& fileName) {
    return SystemText(&ISystemAPI::GetSaveFilePath) + "/" + fileName;
}

bool HasSaveDirectory() {
    return !SystemText(&ISystemAPI::GetSaveFilePath).empty();
}

}  // namespace LxGame
