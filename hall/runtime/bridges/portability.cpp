#include "hall/runtime/bridges/portability.h"

#include <string>

#include "common/bytes.h"

namespace {

char g_resourcePath[256];

}  // namespace

bool isResourcePath(const char* path) {
    return path && std::string_view(path).starts_with("Data");
}

const char* getResourcePath() {
    return g_resourcePath;
}

void setResourcePath(const char* path) {
    if (path) common::SetFieldText(g_resourcePath, std::string(path));  // a copy: it may be the buffer itself
}

void GetBundleVersion(char* out, int len) {
    if (out && len > 0) common::SetFieldText({out, static_cast<size_t>(len)}, "0.2.0");
}
