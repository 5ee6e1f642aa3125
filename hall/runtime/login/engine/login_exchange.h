// The course of one login with the service engine: which request is in flight, and what its result leads to.
#pragma once

#include <optional>

#include "hall/runtime/login/engine/cycle_buffer.h"
#include "hall/runtime/login/engine/zep_tickets.h"

namespace ornith {

class ZepVerifyCode;

inline constexpr int32_t kEngineAppId = 537033384;

// A result on its way to the main thread.
struct ZepMsg {
    enum class Kind { TicketsFetched, PictureWanted, Failed };

    Kind kind = Kind::Failed;
    int32_t result = 0;
    _tagVerifyCode verifyCode;
};

// It has no lock: ZepLogin holds one around every use. Without an engine, every request fails.
class LoginExchange {
public:
    void Begin(uint64_t uid, const std::string& passwordDigest, bool changed);
    void SendVerifyCode(const std::string& code);
    void RefreshVerifyCode();
    void Cancel();
    void Reset();
    void End();
    // Makes the text of this result the last error.
    void GetErrorRes(int32_t result);

    // On a notify thread.
    void OnEngineNotify(const _tagZepEngineNotifyInfo& info);
    // Works through what has come, up to the next thing that the player must be told.
    std::optional<ZepMsg::Kind> Poll();

    bool HasEnded() const { return m_bIsEndMsgLogin; }
    uint64_t Uid() const { return m_uid; }
    const std::string& Account() const { return m_strLoginUin; }
    const ZepTickets& Tickets() const { return m_tickets; }
    const std::string& LastError() const { return m_lastError; }
    const std::string& Picture() const { return m_verifyCode.picture; }

    CZepEngineInterface* m_zepEngine = nullptr;
    ZepVerifyCode* m_pVerifyCode = nullptr;
    bool m_bHaveLoginObj = false;

private:
    static constexpr int32_t kNoSeq = -1;

    void LogInWithPassword(int32_t timeOut);
    void FetchTickets(const std::string& account);
    void Await(int32_t seq);

    void Post(ZepMsg::Kind kind, int32_t result, const _tagVerifyCode& verifyCode = {});
    void KeepTickets(const std::string& account, const _tagCustomSignatureInfo& sigs);
    void Apply(const ZepMsg& message);
    bool IsNetworkLost() const;
    void Fail(int32_t result);

    fund::CycleBuffer<ZepMsg, 3> m_cyclebufZepMsg;
    ZepTickets m_tickets;
    uint64_t m_uid = 0;
    std::string m_strLoginUin;
    std::string m_strPwdMd5;
    std::string m_lastError;

    // The latest request, and the password login: while a new picture is fetched the two differ.
    int32_t m_iMsgSeq = kNoSeq;
    int32_t m_loginSeq = kNoSeq;
    _tagVerifyCode m_verifyCode;
    bool m_pictureUnanswered = false;
    bool m_bIsEndMsgLogin = true;
    bool m_bCancelLogin = false;
};

}  // namespace ornith
