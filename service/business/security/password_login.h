// Logs an account in with its password hash. A success has no data: observers read the results from the business.
// A refusal comes with the server's text as a std::string.
#pragma once

#include "service/business/security/security_business_base.h"

namespace Business {

struct LoginProfile {
    int32_t mainAccountValue = 0;
    std::string mainAccountText;
    int16_t faceId = 0;
    int16_t gender = 0;
    int16_t age = 0;
    std::string nickname;  // UTF-8
};

class CBusinessAuthorizeW : public CSecurityBusinessBase {
public:
    CBusinessAuthorizeW(const _tagLumoUin& account, std::string passwordHash);

    // What the account exchange before it yielded.
    void SetExchangeData(std::string data) { m_exchangeData = std::move(data); }

    const LoginProfile& GetProfile() const { return m_profile; }
    // The first custom signature of type 1; empty when there is none.
    std::string GetMiniA2() const;

    // The server's clock minus ours, in seconds.
    static inline std::atomic<int32_t> m_time_diff = 0;

protected:
    bool BeforeStartKel(kel::UniPacket& packet) override;
    bool OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) override;
    bool OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) override;

private:
    void OnLoggedIn(const Security::RespondHeader& header, const kel::UniPacket& reply);
    void ReadProfile(const kel::UniPacket& reply);
    void ResyncClock(const kel::UniPacket& reply);

    const std::string m_passwordHash;
    std::string m_exchangeData;
    LoginProfile m_profile;
    BusinessPtr m_keptNext;  // set aside during a clock resync
};

}  // namespace Business
