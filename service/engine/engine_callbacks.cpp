// What the engine does with the results of its businesses, on the notify threads.
#include "service/business/config/gray_check.h"
#include "service/business/security/account_exchanges.h"
#include "service/business/security/password_login.h"
#include "service/engine/zep_engine.h"
#include "service/transport/threads/host_time.h"

using namespace Business;

namespace {

// The login that an exchange which succeeded has to prepare. A failure needs none: it goes down the chain by itself.
CBusinessAuthorizeW* LoginAfter(const CBusinessBase& exchange, const _tagBusinessInfo& info) {
    return info.code == kResultOk ? dynamic_cast<CBusinessAuthorizeW*>(exchange.GetNext().get()) : nullptr;
}

std::string TextOf(const ReportData& data) {
    const std::string* text = DataAs<std::string>(data);
    return text ? *text : std::string();
}

}  // namespace

// Reporting to the host.

void CZepEngine::RegisterObserver(IZepEngineObserver* observer) {
    m_observers.Add(observer);
}

void CZepEngine::UnregisterObserver(IZepEngineObserver* observer) {
    m_observers.Remove(observer);
}

void CZepEngine::NotifyEngineObserver(const _tagZepEngineNotifyInfo& info) {
    if (const auto* verifyCode = DataAs<_tagVerifyCode>(info.data)) m_askingSeq = verifyCode->seq;
    m_observers.ForEach([&](IZepEngineObserver& observer) { observer.OnEngineNotify(info); });
}

void CZepEngine::NotifyEngineObserver(const CBusinessBase& business, int32_t result, const ReportData& data,
                                      const std::string& replyBody, const std::string& message) {
    NotifyEngineObserver({.seq = business.GetSeq(),
                          .result = result,
                          .message = message,
                          .account = business.GetUin(),
                          .serviceCmd = business.GetServiceCmd(),
                          .replyBody = replyBody,
                          .data = data});
}

void CZepEngine::OnExchangeTokenCallback(CBusinessBase& business, const Info& info) {
    NotifyEngineObserver(business, info.code, info.data);
}

void CZepEngine::OnRefreshVerifyCodeCallback(CBusinessBase& business, const Info& info) {
    NotifyEngineObserver(business, info.code, info.data);
}

void CZepEngine::OnRegisterZepAccountCallback(CBusinessBase& business, const Info& info) {
    NotifyEngineObserver(business, info.code, info.data);
}

void CZepEngine::OnSearchZepAccountCallback(CBusinessBase& business, const Info& info) {
    NotifyEngineObserver(business, info.code, info.data);
}

// After an accepted code, the business that waited for it reports.
void CZepEngine::OnSendVerifyCodeCallback(CBusinessBase& business, const Info& info) {
    if (info.code != kResultOk) NotifyEngineObserver(business, info.code, info.data);
}

void CZepEngine::OnSendCustomMessageCallback(CBusinessBase& business, const Info& info) {
    NotifyEngineObserver(business, info.code, {}, TextOf(info.data));
}

// Results that the engine keeps to itself.

void CZepEngine::OnGetServerListCallback(CBusinessBase&, const Info& info) {
    if (const auto* endpoints = DataAs<MNetwork::EndpointList>(info.data)) SetSso(*endpoints);
}

void CZepEngine::OnGetServerTimeCallback(CBusinessBase& business, const Info& info) {
    const int32_t* difference = DataAs<int32_t>(info.data);
    if (info.code == kResultOk && business.GetNext() && difference) CBusinessAuthorizeW::m_time_diff = *difference;
}

void CZepEngine::OnGrayUinCheckCallback(CBusinessBase& business, const Info& info) {
    auto state = GRAY_UIN_CHECK_TYPE::CheckFailed;
    if (info.code == CBusinessGrayUinCheck::kAdmitted) state = GRAY_UIN_CHECK_TYPE::Passed;
    if (info.code == CBusinessGrayUinCheck::kRefused) state = GRAY_UIN_CHECK_TYPE::Refused;
    m_manager.SetGrayUinCheck(business.GetUin().text, state);
}

// The login chains.

void CZepEngine::OnNameExchangeUinCallback(CBusinessBase& business, const Info& info) {
    CBusinessAuthorizeW* login = LoginAfter(business, info);
    if (!login) return;
    const std::string text = TextOf(info.data);
    const size_t separator = text.find(CBusinessNameExchangeUin::kSeparator);
    if (separator == 0 || separator == std::string::npos) {
        return NotifyAsync(business.shared_from_this(), kErrorEmptyExchange);
    }

    const std::string number = text.substr(0, separator);
    if (number != business.GetUin().text) SetUinMap(number, business.GetUin().text);
    login->SetUin({.text = number});
    login->SetExchangeData(text.substr(separator + 1));
}

void CZepEngine::OnQuilletExchangeUinCallback(CBusinessBase& business, const Info& info) {
    CBusinessAuthorizeW* login = LoginAfter(business, info);
    if (!login) return;
    const std::string& number = static_cast<CBusinessQuilletExchangeUin&>(business).GetExchangedAccount();
    if (number.empty()) return NotifyAsync(business.shared_from_this(), kErrorEmptyExchange);

    SetUinMap(number, business.GetUin().text);
    login->SetUin({.text = number});
}

void CZepEngine::OnZepExchangeUinCallback(CBusinessBase& business, const Info& info) {
    CBusinessAuthorizeW* login = LoginAfter(business, info);
    const auto* exchanged = DataAs<_tagZepExchangeResult>(info.data);
    if (!login || !exchanged) return;

    SetUinMap(exchanged->account, business.GetUin().text);
    login->SetUin({.text = exchanged->account});
    login->SetExchangeData(exchanged->exchangeData);
}

void CZepEngine::OnAuthLoginCallback(CBusinessBase& business, const Info& info) {
    if (info.code != kResultOk) return NotifyEngineObserver(business, info.code, info.data);
    const auto& login = static_cast<const CBusinessAuthorizeW&>(business);
    StoreLogin(login);
    NotifyEngineObserver(login, kResultOk, &login.GetAuthData().accountTicket);
}

void CZepEngine::StoreLogin(const CBusinessAuthorizeW& login) {
    const std::string& account = login.GetUin().text;
    const _tagAUTH_DATA& authData = login.GetAuthData();
    const LoginProfile& profile = login.GetProfile();
    m_store.AddAuthData(account, authData);
    m_store.AddSimpleAccount({.account = account,
                              .ticket = authData.accountTicket,
                              .secondTicket = login.GetMiniA2(),
                              .mayLogIn = true,
                              .lastLoginTime = MTime::CTime::GetCurTime(),
                              .faceId = profile.faceId,
                              .gender = profile.gender,
                              .age = profile.age,
                              .nickname = profile.nickname,
                              .mainAccountValue = profile.mainAccountValue,
                              .mainAccountText = profile.mainAccountText});
    m_manager.AddSsoKeyInfo(account, authData.KeyInfo());
}
