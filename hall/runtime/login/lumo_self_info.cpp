/*
 * Reads and writes the one account record that the whole process shares, so objects of this class
 * hold no state and a change made through one is seen through the others.
 */
#include "hall/runtime/login/lumo_self_info.h"

#include <algorithm>

#include "common/bytes.h"
#include "hall/api/login/account_info.h"

namespace LxGame {
namespace {

CDUserAccountInfo& Account() {
    return *CDUserAccountInfo::GetInstance();
}

// Returns the full size even when nothing is copied: a 16-byte value with a dstLen of 10 leaves
// dst untouched and returns 16.
int CopyIfItFits(common::ByteView value, uint8_t* dst, int dstLen) {
    if (dst && dstLen >= std::ssize(value)) std::ranges::copy(value, dst);
    return static_cast<int>(value.size());
}

// The sign is checked before the cast, which would turn -1 into a huge size.
common::ByteView ViewOf(const uint8_t* src, int len) {
    return src && len > 0 ? common::ByteView(src, static_cast<size_t>(len)) : common::ByteView();
}

}  // namespace

uint32_t CLumoSelfInfoImp::GetUIN() {
    return Account().m_Uin;
}

void CLumoSelfInfoImp::SetUIN(uint32_t uin) {
    Account().m_Uin = uin;
}

int CLumoSelfInfoImp::GetSignature(uint8_t* dst, int dstLen) {
    return CopyIfItFits(ViewOf(Account().m_signature.data(), Account().m_signatureLength), dst, dstLen);
}

void CLumoSelfInfoImp::SetSignature(const uint8_t* src, int len) {
    Account().SetSignature(ViewOf(src, len));
}

int CLumoSelfInfoImp::GetCryptKey(uint8_t* dst, int dstLen) {
    return CopyIfItFits(Account().m_sessionKey, dst, dstLen);
}

void CLumoSelfInfoImp::SetCryptKey(const uint8_t* src, int len) {
    Account().SetSessionKey(ViewOf(src, len));
}

int32_t CLumoSelfInfoImp::GetAppID() {
    return Account().m_appId;
}

}  // namespace LxGame
