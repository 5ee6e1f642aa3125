#include "hall/runtime/login/engine/login_exchange.h"

#include "hall/runtime/login/engine/zep_errors.h"
#include "service/business/security/security_business_base.h"

namespace ornith {
namespace {

using enum ZepMsg::Kind;

constexpr int32_t kRequestTimeOutMs = 15000;
constexpr int32_t kVerifyTimeOutMs = 30000;
constexpr int32_t kSecondLoginTimeOutMs = 60000;
constexpr int32_t kNetworkLost = -1;

}  // namespace

void LoginExchange::Begin(uint64_t uid, const std::string& passwordDigest, bool changed) {
    m_uid = uid;
    m_strLoginUin = std::to_string(uid);
    m_strPwdMd5 = passwordDigest;
    m_tickets.m_oHallMsgInfo = {};
    m_tickets.m_oSigs = {};
    m_cyclebufZepMsg = {};
    m_verifyCode = {};
    m_loginSeq = kNoSeq;
    m_pictureUnanswered = m_bIsEndMsgLogin = m_bCancelLogin = false;
    m_pVerifyCode = nullptr;
    if (!m_zepEngine) return Await(kZepNoBusiness);

    m_zepEngine->ResetConnectEndFlag();
    if (!changed && m_zepEngine->CheckSig(m_strLoginUin) && !m_zepEngine->IsSigRejected(m_strLoginUin)) {
        FetchTickets(m_strLoginUin);
    } else {
        LogInWithPassword(kRequestTimeOutMs);
    }
}

void LoginExchange::LogInWithPassword(int32_t timeOut) {
    m_loginSeq = m_zepEngine->AuthLogin(m_strLoginUin, m_strPwdMd5, timeOut);
    Await(m_loginSeq);
}

void LoginExchange::FetchTickets(const std::string& account) {
    Await(m_zepEngine->GetSigs(kEngineAppId, account, kRequestTimeOutMs));
}

void LoginExchange::SendVerifyCode(const std::string& code) {
    if (!std::exchange(m_pictureUnanswered, false)) return;
    Await(m_zepEngine->SendVerifyCode(m_strLoginUin, Business::kLoginCommand, m_verifyCode.seq, m_verifyCode.requestId,
                                      m_verifyCode.pictureId, m_verifyCode.verifyValue, code, kVerifyTimeOutMs));
}

void LoginExchange::RefreshVerifyCode() {
    if (!std::exchange(m_pictureUnanswered, false)) return;
    Await(m_zepEngine->RefreshVerifyCode(m_strLoginUin, Business::kLoginCommand, m_verifyCode.seq,
                                         m_verifyCode.requestId, m_verifyCode.verifyValue, kVerifyTimeOutMs));
}

// A request that the engine refuses is never reported, so its code ends the login.
void LoginExchange::Await(int32_t seq) {
    m_iMsgSeq = seq;
    if (seq < 0) Post(Failed, seq);
}

void LoginExchange::Cancel() {
    m_bCancelLogin = true;
    End();
}

void LoginExchange::End() {
    m_pVerifyCode = nullptr;
    m_bIsEndMsgLogin = true;
}

void LoginExchange::Reset() {
    m_strLoginUin.clear();
    m_strPwdMd5.clear();
    m_tickets = {};
}

void LoginExchange::GetErrorRes(int32_t result) {
    m_lastError = ErrorText(result);
}

// The notify threads' side.

void LoginExchange::OnEngineNotify(const _tagZepEngineNotifyInfo& info) {
    // Anything else belongs to an earlier login, perhaps of another account.
    if (info.seq != m_iMsgSeq && info.seq != m_loginSeq) return;

    const bool ofLogin = info.seq == m_loginSeq;
    const auto* sigs = Business::DataAs<_tagCustomSignatureInfo>(info.data);
    const auto* verifyCode = Business::DataAs<_tagVerifyCode>(info.data);
    if (ofLogin && info.result == Business::kResultOk) {
        End();
        FetchTickets(info.account.text);
    } else if (sigs) {
        KeepTickets(info.account.text, *sigs);
        Post(TicketsFetched, info.result);
    } else if (ofLogin && verifyCode) {
        Post(PictureWanted, info.result, *verifyCode);
    } else if (info.result == Business::kResultOk) {
        // A refresh that brings no picture has ended the login that waited for one.
        Post(Failed, kZepNobodyWaits);
    } else if (info.result != Business::kResultVerifyCode) {
        Post(Failed, info.result);
    }
}

void LoginExchange::KeepTickets(const std::string& account, const _tagCustomSignatureInfo& sigs) {
    m_tickets.m_oSigs = sigs;
    if (m_zepEngine->GetAuthData(account, m_tickets.m_oZepData)) m_tickets.OpenTicketBlocks();
    m_bHaveLoginObj = true;
}

void LoginExchange::Post(ZepMsg::Kind kind, int32_t result, const _tagVerifyCode& verifyCode) {
    m_cyclebufZepMsg.Write({kind, result, verifyCode});
}

// The main thread's side.

std::optional<ZepMsg::Kind> LoginExchange::Poll() {
    while (const std::optional<ZepMsg> message = m_cyclebufZepMsg.Read()) {
        if (m_bCancelLogin) continue;
        if (IsA2InvalidError(message->result) && !m_strPwdMd5.empty()) {
            LogInWithPassword(kSecondLoginTimeOutMs);
            continue;
        }
        Apply(*message);
        return message->kind;
    }
    if (!IsNetworkLost()) return std::nullopt;
    m_zepEngine->ResetConnectEndFlag();
    Fail(kNetworkLost);
    return Failed;
}

void LoginExchange::Apply(const ZepMsg& message) {
    switch (message.kind) {
        case TicketsFetched: return End();
        case Failed: return Fail(message.result);
        case PictureWanted:
            m_verifyCode = message.verifyCode;
            m_pictureUnanswered = true;
            return;
    }
}

bool LoginExchange::IsNetworkLost() const {
    return m_zepEngine && !m_bIsEndMsgLogin && m_zepEngine->IsConnectEnd() && !m_zepEngine->IsNetworkOK();
}

// A login fails once: nothing that the engine still has to say about it counts.
void LoginExchange::Fail(int32_t result) {
    GetErrorRes(result);
    m_cyclebufZepMsg = {};
    m_iMsgSeq = m_loginSeq = kNoSeq;
    m_pictureUnanswered = false;
    End();
}

}  // namespace ornith
