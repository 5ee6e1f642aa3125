// An account that is logged in, as the hall core sees it.
#pragma once

#include <algorithm>

#include "common/bytes.h"
#include "hall/api/login/login_strategy.h"

namespace test {

class FakeAccount : public LxGame::ILumoSelfInfo {
public:
    static constexpr uint32_t kUin = 10001;
    static constexpr int32_t kAppId = 77;

    uint32_t uin = kUin;
    common::Bytes signature{'s', 'i', 'g'};
    common::Bytes key = common::Bytes(16, 0x5A);

    uint32_t GetUIN() override { return uin; }
    void SetUIN(uint32_t value) override { uin = value; }
    int GetSignature(uint8_t* dst, int dstLen) override { return CopyOut(signature, dst, dstLen); }
    void SetSignature(const uint8_t* src, int len) override { signature.assign(src, src + len); }
    int GetCryptKey(uint8_t* dst, int dstLen) override { return CopyOut(key, dst, dstLen); }
    void SetCryptKey(const uint8_t* src, int len) override { key.assign(src, src + len); }
    int32_t GetAppID() override { return kAppId; }

private:
    static int CopyOut(const common::Bytes& value, uint8_t* dst, int dstLen) {
        if (dst && dstLen >= std::ssize(value)) std::ranges::copy(value, dst);
        return static_cast<int>(value.size());
    }
};

}  // namespace test
