// The two answers to a picture code: a call for another picture, and the typed code. Each acts for the business that
// waits for the code and holds it meanwhile; errors and new pictures are reported as that business's.
#pragma once

#include "service/business/security/security_business_base.h"

namespace Business {

// The three numbers are those of the _tagVerifyCode, and the service command is the waiting business's.
class CVerifyCodeBusinessBase : public CSecurityBusinessBase {
public:
    CVerifyCodeBusinessBase(const _tagLumoUin& account, int32_t waitingSeq, int32_t verifyValue, int32_t requestId,
                            const std::string& serviceCmd);

    CBusinessBase* GetRunningBusiness() override { return m_waiting.get(); }

protected:
    const int32_t m_waitingSeq;
    const int32_t m_verifyValue;
    const int32_t m_requestId;
    BusinessPtr m_waiting;
};

// A reply that brings no new picture ends the waiting business; its data is the server's text as a std::string.
class CBusinessRefreshVerifyPic : public CVerifyCodeBusinessBase {
public:
    using CVerifyCodeBusinessBase::CVerifyCodeBusinessBase;

    void SetRealBusiness(BusinessPtr waiting) { m_waiting = std::move(waiting); }

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) override;
};

// The reply to an accepted code is the waiting business's own, which reads it and reports.
class CBusinessSendVerifyCode : public CVerifyCodeBusinessBase {
public:
    CBusinessSendVerifyCode(const _tagLumoUin& account, std::string pictureId, std::string typedCode,
                            int32_t waitingSeq, int32_t verifyValue, int32_t requestId, const std::string& serviceCmd);

    void SetResponseBusiness(BusinessPtr waiting) { m_waiting = std::move(waiting); }

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResultFilter(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) override;

private:
    void HandOn(CKelBusinessBase& waiting, const kel::UniPacket& reply);

    const std::string m_pictureId;
    const std::string m_typedCode;
};

}  // namespace Business
