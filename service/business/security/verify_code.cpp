#include "service/business/security/verify_code.h"

#include "service/business/security/login_messages.h"

namespace Business {

CVerifyCodeBusinessBase::CVerifyCodeBusinessBase(const _tagLumoUin& account, int32_t waitingSeq, int32_t verifyValue,
                                                 int32_t requestId, const std::string& serviceCmd)
    : CSecurityBusinessBase(account, serviceCmd, SsoEncType::BuiltInKey),
      m_waitingSeq(waitingSeq),
      m_verifyValue(verifyValue),
      m_requestId(requestId) {}

bool CBusinessRefreshVerifyPic::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::RefreshVerifyPic, m_requestId, m_verifyValue);
    PutRecord(packet, Security::RequestRefreshVPic{});
    return true;
}

bool CBusinessRefreshVerifyPic::OnResult(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    const std::string text = GetRecord<Security::RespondRefreshVPic>(reply).firstText;
    OnBusinessCompleted(header.result, &text);
    return true;
}

bool CBusinessRefreshVerifyPic::OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) {
    FillPicture(GetRecord<Security::RespondRefreshVPic>(reply), verifyCode);
    verifyCode.seq = m_waitingSeq;
    return true;
}

CBusinessSendVerifyCode::CBusinessSendVerifyCode(const _tagLumoUin& account, std::string pictureId,
                                                 std::string typedCode, int32_t waitingSeq, int32_t verifyValue,
                                                 int32_t requestId, const std::string& serviceCmd)
    : CVerifyCodeBusinessBase(account, waitingSeq, verifyValue, requestId, serviceCmd),
      m_pictureId(std::move(pictureId)),
      m_typedCode(std::move(typedCode)) {}

bool CBusinessSendVerifyCode::BeforeStartKel(kel::UniPacket& packet) {
    CreateRequestHeader(packet, Security::Command::SendVerifyCode, m_requestId, m_verifyValue);
    PutRecord(packet, Security::RequestVerifyPic{.pictureId = m_pictureId, .typedCode = m_typedCode});
    return true;
}

bool CBusinessSendVerifyCode::OnResultFilter(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    const auto waiting = std::dynamic_pointer_cast<CKelBusinessBase>(m_waiting);
    if (header.result != kResultOk || !waiting) return CSecurityBusinessBase::OnResultFilter(header, reply);
    HandOn(*waiting, reply);
    return true;
}

// The notify item sees only this business, so whatever is to be sent next becomes this one's next.
void CBusinessSendVerifyCode::HandOn(CKelBusinessBase& waiting, const kel::UniPacket& reply) {
    // The only place where one turn is taken inside another.
    const auto turn = waiting.TakeTurn();
    waiting.SetStateNormal();
    waiting.SetError(kResultOk);
    waiting.OnReceivedKel(reply);

    if (waiting.GetState() == EBusinessState::StayRunning) return StayRunning();
    if (waiting.GetState() == EBusinessState::ToBeSent) return SetNext(std::move(m_waiting));
    if (waiting.GetError() == kResultOk) SetNext(waiting.TakeNext());
    m_waiting.reset();
}

bool CBusinessSendVerifyCode::OnResult(const Security::RespondHeader& header, const kel::UniPacket&) {
    return OnResultOthers(header);
}

bool CBusinessSendVerifyCode::OnResultCode(const kel::UniPacket& reply, _tagVerifyCode& verifyCode) {
    const auto received = GetRecord<Security::RespondVerifyPic>(reply);
    verifyCode.picture = common::AsText(received.picture);
    verifyCode.pictureId = received.pictureId;
    verifyCode.seq = m_waitingSeq;
    return true;
}

}  // namespace Business
