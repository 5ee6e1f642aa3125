#include "hall/api/login/account_info.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "common/md5.h"

namespace LxGame {
namespace {

// Answers the number of bytes that fit.
size_t Overwrite(std::span<uint8_t> field, std::span<const uint8_t> value) {
    const size_t count = std::min(field.size(), value.size());
    std::fill(std::copy_n(value.begin(), count, field.begin()), field.end(), 0);
    return count;
}

}  // namespace

CDUserAccountInfo* CDUserAccountInfo::GetInstance() {
    static CDUserAccountInfo instance;
    return &instance;
}

char* CDUserAccountInfo::RandStr(char* buf, int len) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKMNPQRSTUVWXYZabcdefghijkmnpqrstuvwxyz23456789";
    constexpr int kRandomBits = 31;
    for (int i = 0; i < len; ++i)
        buf[i] = kAlphabet[static_cast<uint64_t>(lrand48()) * kAlphabet.size() >> kRandomBits];
    return buf;
}

int CDUserAccountInfo::HexCharToInt(char c) {
    const size_t value = std::string_view("0123456789abcdef").find(c);
    return value == std::string_view::npos ? 0 : static_cast<int>(value);
}

void CDUserAccountInfo::SetSignature(std::span<const uint8_t> signature) {
    m_signatureLength = static_cast<int32_t>(Overwrite(m_signature, signature));
}

void CDUserAccountInfo::SetSessionKey(std::span<const uint8_t> key) {
    Overwrite(m_sessionKey, key);
}

void CDUserAccountInfo::SetLoginForm(uint32_t uin, const char* password, uint32_t flags) {
    m_Uin = uin;
    m_passwordDigest = common::Md5::Of(std::string_view(password));
    m_rememberPassword = flags & kLoginRememberPassword;
    m_autoLogin = flags & kLoginAutomatically;
    m_passwordTyped = flags & kLoginPasswordTyped;
}

}  // namespace LxGame
