// Sends the caller's bytes under the caller's service command, and reports the reply's payload as a std::string.
#pragma once

#include "service/business/business_base.h"

namespace Business {

class CBusinessCustomMessage : public CBusinessBase {
public:
    CBusinessCustomMessage(const std::string& account, const std::string& serviceCmd, std::string body)
        : CBusinessBase({AccountKind::Number, account}, serviceCmd, SsoEncType::AccountKey), m_body(std::move(body)) {}

protected:
    bool BeforeStart(std::string& body) override {
        body = m_body;
        return true;
    }

    bool OnReceivedBusinessData(const std::string& body) override {
        OnBusinessSuccess(&body);
        return true;
    }

private:
    const std::string m_body;
};

}  // namespace Business
