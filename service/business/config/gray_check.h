// Asks whether an account is admitted to the gray release. The answer is the report's code; there is no data.
#pragma once

#include "service/business/kel_business_base.h"

namespace Business {

class CBusinessGrayUinCheck : public CKelBusinessBase {
public:
    // Any other code means that the check failed.
    static constexpr int32_t kAdmitted = 0;
    static constexpr int32_t kRefused = 1;

    CBusinessGrayUinCheck(const _tagLumoUin& account, int32_t appId)
        : CKelBusinessBase(account, "GrayUinPro.Check", SsoEncType::BuiltInKey), m_appId(appId) {}

    bool OnReceivedKel(const kel::UniPacket& reply) override;

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;

private:
    const int32_t m_appId;
};

}  // namespace Business
