#include "service/business/security/security_business_base.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"
#include "common/numbers.h"
#include "service/transport/ls_crypt.h"
#include "service/transport/zep_utility.h"

namespace Business {
namespace {

using ZepUtility::ToText;

constexpr size_t kPasswordHashSize = 16;
constexpr size_t kTicketLengthSize = 4;
constexpr size_t kBodyKeyBytes = 4;  // the rest of the key is zeros
constexpr size_t kAccountTicketSize = 24;

// 0 for a text that is not a number.
uint32_t AccountNumber(const _tagLumoUin& account) {
    return common::LeadingNumber<uint32_t>(account.text);
}

// Cut, or filled with zeros.
std::string Fitted(std::string bytes, size_t size) {
    bytes.resize(size);
    return bytes;
}

}  // namespace

int32_t CSecurityBusinessBase::NextRequestId() {
    constexpr int32_t kSkipped = -1;
    const int32_t id = s_nRequestHeaderRequestId++;
    return id == kSkipped ? NextRequestId() : id;
}

void CSecurityBusinessBase::CreateRequestHeader(kel::UniPacket& packet, Security::Command command,
                                                std::optional<int32_t> requestId, int32_t verifyValue) {
    packet.servantName = "test";
    packet.functionName = "cmdstr";
    PutRecord(packet, Security::RequestHeader{
                          .command = static_cast<int32_t>(command),
                          .requestId = requestId ? *requestId : NextRequestId(),
                          .verifyValue = verifyValue,
                          .account = GetUin().text,
                          .appId = GetAppId(),
                      });
}

bool CSecurityBusinessBase::OnReceivedKel(const kel::UniPacket& reply) {
    SetStateNormal();
    Security::RespondHeader header;
    if (!reply.get(AttributeName<Security::RespondHeader>(), header)) {
        OnErrorOccured(kErrorNoReplyHeader);
        return true;
    }
    return OnResultFilter(header, reply) || OnResult(header, reply) || OnResultOthers(header);
}

bool CSecurityBusinessBase::OnResultFilter(const Security::RespondHeader& header, const kel::UniPacket& reply) {
    if (header.result != kResultVerifyCode) return false;
    _tagVerifyCode verifyCode{.seq = GetSeq(), .verifyValue = header.verifyValue, .requestId = header.requestId};
    const bool taken = OnResultCode(reply, verifyCode);
    if (CBusinessBase* running = GetRunningBusiness()) running->ResetTimer();
    ResetTimer();
    OnErrorOccured(kResultVerifyCode, &verifyCode);
    StayRunning();
    return taken;
}

bool CSecurityBusinessBase::OnResultOthers(const Security::RespondHeader& header) {
    OnBusinessCompleted(header.result);
    return true;
}

void CSecurityBusinessBase::FillCustomSigInfo(const kel::UniPacket& reply) {
    const auto received = GetRecord<Security::RespondCustomSig>(reply);
    m_customSigInfo.value1 = received.value1;
    m_customSigInfo.value2 = received.value2;
    m_customSigInfo.data += ToText(received.data);
    for (const Security::CustomSigContent& content : received.signatures) {
        m_customSigInfo.signatures.push_back({static_cast<int32_t>(content.type), ToText(content.signature)});
    }
}

std::string CSecurityBusinessBase::CreateS2(const _tagLumoUin& account, const std::string& passwordHash) {
    common::ByteWriter salted;
    salted.Text(Fitted(passwordHash, kPasswordHashSize)).U64(AccountNumber(account));
    return m_authData.s2 = LSCrypt::Md5Hash(common::AsText(salted.View()));
}

std::string CSecurityBusinessBase::CreateA1(const _tagLumoUin& account, const std::string& passwordHash, int32_t time) {
    // Only number, time and hash vary; the server expects the other fields as they stand.
    common::ByteWriter block;
    block.U16(1).U32(0).U32(1).U32(16).U32(0);
    block.U64(AccountNumber(account)).I32(time).U32(0).U8(0);
    block.Text(Fitted(passwordHash, kPasswordHashSize)).Zeros(16).U16(0);
    return LSCrypt::Encipher(common::AsText(block.View()), CreateS2(account, passwordHash));
}

bool CSecurityBusinessBase::ParseValidData(const _tagLumoUin& account, const std::string& passwordHash,
                                           const std::string& ticketBlock, const std::string& keyBlock,
                                           bool withoutAccountTicket) {
    std::string blockKey(LSCrypt::kKeySize, '\0');
    if (!keyBlock.empty()) {
        const std::optional<std::string> keys = LSCrypt::Decipher(keyBlock, CreateS2(account, passwordHash));
        if (!keys || keys->size() < LSCrypt::kKeySize) return false;
        blockKey = keys->substr(0, LSCrypt::kKeySize);
        m_authData.innerTicket = keys->substr(LSCrypt::kKeySize);
    }
    const std::optional<std::string> tickets = LSCrypt::Decipher(ticketBlock, blockKey);
    return tickets && ParseTickets(*tickets, withoutAccountTicket);
}

// A length that counts itself, the outer ticket, the key bytes, and perhaps the account's ticket.
bool CSecurityBusinessBase::ParseTickets(std::string_view plain, bool withoutAccountTicket) {
    common::ByteReader in(common::AsBytes(plain));
    const uint32_t length = in.U32();
    if (length <= kTicketLengthSize) return false;
    const std::string outerTicket = in.Text(length - kTicketLengthSize);
    const std::string keyBytes = in.Text(kBodyKeyBytes);
    if (!in.Ok()) return false;

    m_authData.outerTicket = outerTicket;
    m_authData.bodyKey = Fitted(keyBytes, LSCrypt::kKeySize);
    if (!withoutAccountTicket && in.Remaining() == kAccountTicketSize) m_authData.accountTicket = ToText(in.TakeRest());
    return true;
}

}  // namespace Business
