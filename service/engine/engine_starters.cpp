// How the engine turns requests into businesses, and the gate that they pass.
#include "service/business/account/register_and_search.h"
#include "service/business/config/gray_check.h"
#include "service/business/config/server_list.h"
#include "service/business/custom_message.h"
#include "service/business/security/account_exchanges.h"
#include "service/business/security/password_login.h"
#include "service/business/security/token_exchange.h"
#include "service/business/security/verify_code.h"
#include "service/engine/zep_engine.h"
#include "service/transport/threads/host_time.h"
#include "service/transport/threads/pc_utils.h"
#include "service/transport/zep_utility.h"

using namespace Business;

namespace {

constexpr const char* kCheckTimeKey = "__loginSdk_checkssotime";
// For a request that concerns no account: a business without an account text is not sent.
constexpr const char* kNoAccount = " ";

template <class Kind, class... Arguments>
std::shared_ptr<Kind> MakeBusiness(IBusinessResponseObserver& observer, Arguments&&... arguments) {
    auto business = std::make_shared<Kind>(std::forward<Arguments>(arguments)...);
    business->AddResponseObserver(&observer);
    return business;
}

bool IsAccountNumber(const std::string& text) {
    constexpr size_t kFewestDigits = 5;
    return text.size() >= kFewestDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

int32_t LastSeqOfChain(const CBusinessBase& first) {
    const CBusinessBase* last = &first;
    while (last->GetNext()) last = last->GetNext().get();
    return last->GetSeq();
}

}  // namespace

int32_t CZepEngine::StartBusiness(BusinessPtr business) {
    if (business && !CheckGrayUin(business->GetUin().text)) return kZepGrayRefused;
    return StartBusinessWithoutGrayUinCheck(std::move(business));
}

int32_t CZepEngine::StartBusinessWithoutGrayUinCheck(BusinessPtr business) {
    if (!business) return kZepNoBusiness;
    DoCheck();
    const int32_t seq = business->GetSeq();
    m_manager.AddBusiness(std::move(business));
    return seq;
}

bool CZepEngine::CheckGrayUin(const std::string& account) {
    using enum GRAY_UIN_CHECK_TYPE;
    if (!IsAccountNumber(account)) return true;
    if (const auto state = m_manager.GetGrayUinCheck(account); state != None) return state != Refused;

    m_manager.SetGrayUinCheck(account, Checking);
    const int32_t appId = m_manager.GetSsoSystemInfo().appId;
    if (StartBusiness(MakeBusiness<CBusinessGrayUinCheck>(m_onGrayCheck, _tagLumoUin{.text = account}, appId)) < 0) {
        m_manager.SetGrayUinCheck(account, None);
    }
    return true;
}

void CZepEngine::SetUinIntoWhiteListOfGrayUin(const std::string& account) {
    if (!account.empty()) m_manager.SetGrayUinCheck(account, GRAY_UIN_CHECK_TYPE::WhiteListed);
}

void CZepEngine::UnsetUinOutOfWhiteListOfGrayUin(const std::string& account) {
    if (!account.empty()) m_manager.SetGrayUinCheck(account, GRAY_UIN_CHECK_TYPE::None);
}

int32_t CZepEngine::CheckSso() {
    m_lastCheckTime = MTime::CTime::GetCurTime();
    SetConfig(kCheckTimeKey, ZepUtility::TItoA(m_lastCheckTime));
    return StartBusiness(MakeBusiness<CBusinessGetServerList>(m_onServerList, _tagLumoUin{.text = kNoAccount}));
}

// Logins.

int32_t CZepEngine::AuthLogin(const _tagLumoUin& account, const std::string& passwordHash, int32_t timeOut) {
    return StartLoginChain(MakeBusiness<CBusinessNameExchangeUin>(m_onNameExchange, account), passwordHash, timeOut);
}

int32_t CZepEngine::QuilletLogin(const _tagLumoUin& account, const std::string& passwordHash, int32_t timeOut) {
    return StartLoginChain(MakeBusiness<CBusinessQuilletExchangeUin>(m_onQuilletExchange, account), passwordHash,
                           timeOut);
}

int32_t CZepEngine::LoginWithZepAccount(const std::string& account, const std::string& passwordHash, int32_t timeOut) {
    const _tagLumoUin framework{AccountKind::Framework, account};
    return StartLoginChain(MakeBusiness<CBusinessZepExchangeUin>(m_onZepExchange, framework), passwordHash, timeOut);
}

// Whatever the chain reports to the host, it reports as the login.
int32_t CZepEngine::StartLoginChain(BusinessPtr exchange, const std::string& passwordHash, int32_t timeOut) {
    auto login = MakeBusiness<CBusinessAuthorizeW>(m_onLogin, exchange->GetUin(), passwordHash);
    const int32_t loginSeq = login->GetSeq();
    login->SetTimeOut(timeOut);
    exchange->SetTimeOut(timeOut);
    exchange->SetNext(std::move(login));
    const int32_t started = StartBusinessWithoutGrayUinCheck(std::move(exchange));
    return started < 0 ? started : loginSeq;
}

int32_t CZepEngine::ExchangeToken(const _tagLumoUin& account, int32_t firstNumber, const kel::UniPacket& packet,
                                  int32_t timeOut) {
    auto exchange =
        MakeBusiness<CBusinessExchangeToken>(m_onToken, account, _tagCustomSigReqInfo{.firstNumber = firstNumber});
    exchange->SetRequestPacket(packet);
    exchange->SetTimeOut(timeOut);
    return StartBusiness(std::move(exchange));
}

// Picture codes.

// A business asks for a code before it is back in the running map, so a very quick answer has to wait for it.
BusinessPtr CZepEngine::TakeWaitingBusiness(int32_t seq) {
    constexpr int kPatienceMs = 500;
    int32_t asking = seq;
    int patience = m_askingSeq.compare_exchange_strong(asking, kZepNobodyWaits) ? kPatienceMs : 0;

    BusinessPtr waiting;
    while (!(waiting = m_manager.PopupRunningBusiness(seq)) && patience-- > 0) VThread::CPCUtils::msleep(1);
    return waiting;
}

int32_t CZepEngine::SendVerifyCode(const _tagLumoUin& account, const std::string& serviceCmd, int32_t waitingSeq,
                                   int32_t requestId, const std::string& pictureId, int32_t verifyValue,
                                   const std::string& typedCode, int32_t timeOut) {
    BusinessPtr waiting = TakeWaitingBusiness(waitingSeq);
    if (!waiting) return kZepNobodyWaits;
    const int32_t reportingSeq = LastSeqOfChain(*waiting);

    auto answer = MakeBusiness<CBusinessSendVerifyCode>(m_onVerifyCode, account, pictureId, typedCode, waitingSeq,
                                                        verifyValue, requestId, serviceCmd);
    answer->SetTimeOut(timeOut);
    answer->SetResponseBusiness(std::move(waiting));
    const int32_t started = StartBusiness(std::move(answer));
    return started < 0 ? started : reportingSeq;
}

int32_t CZepEngine::RefreshVerifyCode(const _tagLumoUin& account, const std::string& serviceCmd, int32_t waitingSeq,
                                      int32_t requestId, int32_t verifyValue, int32_t timeOut) {
    BusinessPtr waiting = TakeWaitingBusiness(waitingSeq);
    if (!waiting) return kZepNobodyWaits;

    auto refresh = MakeBusiness<CBusinessRefreshVerifyPic>(m_onNewPicture, account, waitingSeq, verifyValue, requestId,
                                                           serviceCmd);
    refresh->SetTimeOut(timeOut);
    refresh->SetRealBusiness(std::move(waiting));
    return StartBusiness(std::move(refresh));
}

// The rest.

int32_t CZepEngine::RegisterZepAccount(const std::string& account, const std::string& password) {
    const _tagLumoUin framework{AccountKind::Framework, account};
    return StartBusiness(MakeBusiness<CBusinessRegisterZepAccount>(m_onRegister, framework, password));
}

// The two numbers travel in the other order.
int32_t CZepEngine::SearchZepAccount(const std::string& text, int32_t a, int32_t b) {
    const _tagLumoUin nobody{AccountKind::Framework, kNoAccount};
    return StartBusiness(
        MakeBusiness<CBusinessSearchZepAccount>(m_onSearch, nobody, text, b, static_cast<uint32_t>(a)));
}

int32_t CZepEngine::SendCustomMessage(const std::string& account, const std::string& serviceCmd,
                                      const std::string& body, int32_t timeOut, bool gated) {
    auto message = MakeBusiness<CBusinessCustomMessage>(m_onCustomMessage, account, serviceCmd, body);
    message->SetTimeOut(timeOut);
    return gated ? StartBusiness(std::move(message)) : StartBusinessWithoutGrayUinCheck(std::move(message));
}
