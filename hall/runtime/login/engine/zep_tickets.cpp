#include "hall/runtime/login/engine/zep_tickets.h"

#include "common/gbk.h"
#include "hall/runtime/login/engine/stream_packet.h"
#include "hall/runtime/login/engine/zep_crypt.h"

namespace ornith {
namespace {

// The types of signature.
constexpr int32_t kA8 = 3;
constexpr int32_t kTicketBlock = 13;

constexpr size_t kTimeStampOffset = 2;
constexpr size_t kMaxHallDataSize = 256;
constexpr size_t kMaxGameDataSize = 512;
constexpr size_t kMaxNicknameSize = 127;

struct AppTicket {
    std::string key;
    std::string ticket;
};

AppTicket TicketOf(const ZepTickets& tickets, uint32_t appId) {
    if (const HallZepInfo& hall = tickets.m_oHallMsgInfo; hall.IsValid()) {
        return appId == kZepHallAppId ? AppTicket{hall.hallTicketKey, hall.hallTicket}
                                      : AppTicket{hall.gameTicketKey, hall.gameTicket};
    }
    for (const auto& [type, signature] : tickets.m_oSigs.signatures) {
        fund::CIStreamPacket block(common::AsBytes(signature));
        int32_t blockAppId = 0;
        block >> blockAppId;
        if (type != kTicketBlock || static_cast<uint32_t>(blockAppId) != appId) continue;
        AppTicket found{.key = block.ReadFixed(CCrypt::kKeySize)};
        block >> found.ticket;
        return found;
    }
    return {};
}

// Cut between characters.
std::string GbkNickname(const std::string& utf8) {
    std::string nickname = common::gbk::FromUtf8(utf8);
    size_t size = 0;
    for (size_t next = 0; next <= std::min(nickname.size(), kMaxNicknameSize);) {
        size = next;
        next += common::gbk::IsLeadByte(static_cast<uint8_t>(nickname[next])) ? 2 : 1;
    }
    return nickname.substr(0, size);
}

std::string Seal(const fund::COStreamPacket& block, size_t maxSize, const std::string& key) {
    const std::string cipher = CCrypt::Encipher(common::AsText(block.Written()), key);
    return block.IsComplete() && cipher.size() <= maxSize ? cipher : std::string();
}

}  // namespace

bool HallZepInfo::IsValid() const {
    return std::min({sessionId.size(), a8.size(), hallTicket.size(), hallEncryptData.size()}) > 1;
}

void ZepTickets::OpenTicketBlocks() {
    const std::string key = CCrypt::Md5Hash(m_oZepData.a2);
    for (auto& [type, signature] : m_oSigs.signatures) {
        if (type == kTicketBlock) signature = CCrypt::Decipher(signature, key).value_or(signature);
    }
}

std::string ZepTickets::GetSID() const {
    return m_oHallMsgInfo.IsValid() ? m_oHallMsgInfo.sessionId : m_oZepData.sessionId;
}

std::string ZepTickets::GetA8() const {
    if (m_oHallMsgInfo.IsValid()) return m_oHallMsgInfo.a8;
    const auto found = std::ranges::find(m_oSigs.signatures, kA8, &_tagCustomSignature::type);
    return found == m_oSigs.signatures.end() ? std::string() : found->signature;
}

std::string ZepTickets::GetSt(uint32_t appId) const {
    return TicketOf(*this, appId).ticket;
}

std::string ZepTickets::GetGtKey(uint32_t appId) const {
    return TicketOf(*this, appId).key;
}

uint32_t ZepTickets::GetTimeStampFromST(uint32_t appId) const {
    const std::string ticket = GetSt(appId);
    common::ByteReader reader(common::AsBytes(ticket));
    reader.Skip(kTimeStampOffset);
    return reader.U32();
}

std::string ZepTickets::GetHallEncryptData(uint32_t uin) const {
    if (m_oHallMsgInfo.IsValid()) return m_oHallMsgInfo.hallEncryptData;
    std::array<uint8_t, kMaxHallDataSize> buffer;
    fund::COStreamPacket block(buffer);
    block << uin << GetA8() << GetTimeStampFromST(kZepHallAppId);
    return Seal(block, buffer.size(), GetGtKey(kZepHallAppId));
}

std::string ZepTickets::GetGameCryptData(uint32_t value, const ZepUserSimpleInfo& user) const {
    if (m_oHallMsgInfo.IsValid()) return m_oHallMsgInfo.gameEncryptData;
    std::array<uint8_t, kMaxGameDataSize> buffer;
    fund::COStreamPacket block(buffer);
    block << value << GetGtKey(kZepGameAppId) << GetSt(kZepGameAppId) << uint16_t{0} << uint32_t{0};
    block << static_cast<uint16_t>(user.faceId) << static_cast<uint8_t>(user.gender) << static_cast<uint8_t>(user.age);

    const std::string nickname = GbkNickname(user.nickname);
    block << static_cast<uint8_t>(nickname.size());
    for (const uint8_t byte : common::AsBytes(nickname)) block << byte;
    block << GetTimeStampFromST(kZepHallAppId);
    return Seal(block, buffer.size(), GetGtKey(kZepHallAppId));
}

}  // namespace ornith
