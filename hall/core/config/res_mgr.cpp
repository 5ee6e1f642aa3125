#include "hall/core/config/res_mgr.h"

#include <array>

#include "hall/api/hall_strings.h"
#include "hall/core/config/xml_reading.h"

namespace LxGame {
namespace {

constexpr int kMaxTextLength = 1024;
constexpr std::size_t kMaxAttribLength = 511;

}  // namespace

bool CNoxResManagerImp::Initialize() {
    IResManager* table = nullptr;
    if (!CreateResManager(&table)) return false;
    m_table.reset(table);
    return m_table->Initialize(g_lpNoxHallStrFile);
}

void CNoxResManagerImp::Unitialize() {
    m_table.reset();
}

int CNoxResManagerImp::LoadString(unsigned id, char* buf, int len) {
    return m_table ? m_table->LoadString(id, buf, len) : 0;
}

int CNoxResManagerImp::LoadStringByFormat(unsigned id, char* buf, int len, va_list arguments) {
    if (!buf || len <= 0) return 0;
    buf[0] = '\0';
    return m_table ? m_table->LoadStringByFormat(id, buf, len, arguments) : 0;
}

std::string CNoxResManagerImp::GetAttrib(const ITinyXMLParser* parser, const char* name) {
    return parser && name ? TextAttrib(*parser, name, kMaxAttribLength) : std::string();
}

std::string GetNoxHallString(unsigned id) {
    auto* strings = FindHallModule<IResMgr>();
    if (!strings) return {};
    std::array<char, kMaxTextLength> text;
    return std::string(text.data(), strings->LoadString(id, text.data(), kMaxTextLength));
}

std::string GetNoxHallStringByFormat(unsigned id, ...) {
    auto* strings = FindHallModule<IResMgr>();
    if (!strings) return {};
    std::array<char, kMaxTextLength> text;
    va_list arguments;
    va_start(arguments, id);
    const int length = strings->LoadStringByFormat(id, text.data(), kMaxTextLength, arguments);
    va_end(arguments);
    return std::string(text.data(), length);
}

}  // namespace LxGame
