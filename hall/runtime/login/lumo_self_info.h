// The hall core's view of the account state, for any login strategy to hand out.
#pragma once

#include "hall/api/login/login_strategy.h"

namespace LxGame {

class CLumoSelfInfoImp final : public ILumoSelfInfo {
public:
    uint32_t GetUIN() override;
    void SetUIN(uint32_t uin) override;
    int GetSignature(uint8_t* dst, int dstLen) override;
    void SetSignature(const uint8_t* src, int len) override;
    int GetCryptKey(uint8_t* dst, int dstLen) override;
    void SetCryptKey(const uint8_t* src, int len) override;
    int32_t GetAppID() override;
};

}  // namespace LxGame
