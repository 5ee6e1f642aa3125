#include "service/business/account/register_and_search.h"

#include "service/business/hex_text.h"
#include "service/transport/ls_crypt.h"
#include "service/transport/zep_utility.h"

namespace Business {
namespace {

using SecurityAccountServer::Command;
using ZepUtility::ToText;

_tagAccountEntry ToEntry(const SecurityAccountServer::AccountInfo& info) {
    return {info.firstText, info.secondText, ToText(info.thirdText), static_cast<int32_t>(info.number)};
}

}  // namespace

CBusinessRegisterZepAccount::CBusinessRegisterZepAccount(const _tagLumoUin& account, std::string password)
    : CZepAccountBusinessBase(Command::Register, account, "account.reg", SsoEncType::AccountKey),
      m_password(std::move(password)) {}

bool CBusinessRegisterZepAccount::BeforeStartKel(kel::UniPacket& packet) {
    PutRequestHeaderToRequestPacket(packet);
    PutRequestContentToRequestPacket(packet);
    packet.servantName = kServant;
    packet.functionName = "ReqAccount";
    return true;
}

// The key is the start of the account's digest in hexadecimal.
void CBusinessRegisterZepAccount::PrepareCryptObj(LSCrypt& crypt) const {
    const std::string digest = BufToHexStr(common::AsBytes(LSCrypt::Md5Hash(GetUin().text)));
    crypt.SetArith(LSCrypt::kChainedTea, LSCrypt::kChainedTea);
    crypt.SetKey(common::AsBytes(digest).first(LSCrypt::kKeySize));
}

void CBusinessRegisterZepAccount::PutRequestContentToRequestPacket(kel::UniPacket& packet) const {
    LSCrypt crypt;
    PrepareCryptObj(crypt);
    common::Bytes cipher(crypt.FindEncryptSize(m_password.size()));
    cipher.resize(crypt.Encrypt(common::AsBytes(m_password), cipher).value_or(0));
    PutRecord(packet, SecurityAccountServer::RequestRegAccount{.password = cipher, .passwordAgain = cipher});
}

bool CBusinessRegisterZepAccount::OnBusinessSuc(const RespondHeader&, const kel::UniPacket& reply) {
    NotifyRegisterZepAccountSuc(reply);
    return true;
}

bool CBusinessRegisterZepAccount::OnBusinessFail(const RespondHeader& header, const kel::UniPacket&) {
    NotifyRegisterZepAccountFail(header.result);
    return true;
}

void CBusinessRegisterZepAccount::NotifyRegisterZepAccountSuc(const kel::UniPacket& reply) {
    const auto received = GetRecord<SecurityAccountServer::RespondRegAccount>(reply);
    const _tagRegAccountResult result{ToEntry(received.account), ToText(received.lastText)};
    OnBusinessSuccess(&result);
}

CBusinessSearchZepAccount::CBusinessSearchZepAccount(const _tagLumoUin& account, std::string text, int32_t firstNumber,
                                                     uint32_t secondNumber)
    : CZepAccountBusinessBase(Command::Search, account, "account.search", SsoEncType::AccountKey),
      m_search{static_cast<uint32_t>(firstNumber), secondNumber, std::move(text)} {}

bool CBusinessSearchZepAccount::BeforeStartKel(kel::UniPacket& packet) {
    PutRequestHeaderToRequestPacket(packet);
    PutRequestContentToRequestPacket(packet);
    packet.servantName = kServant;
    packet.functionName = "SearchAccount";
    return true;
}

bool CBusinessSearchZepAccount::OnBusinessSuc(const RespondHeader&, const kel::UniPacket& reply) {
    NotifySearchZepAccountSuc(reply);
    return true;
}

bool CBusinessSearchZepAccount::OnBusinessFail(const RespondHeader& header, const kel::UniPacket&) {
    NotifyRegisterZepAccountFail(header.result);
    return true;
}

void CBusinessSearchZepAccount::NotifySearchZepAccountSuc(const kel::UniPacket& reply) {
    const auto received = GetRecord<SecurityAccountServer::RespondSearchAccount>(reply);
    _tagSearchAccountResult result{
        .secondNumber = static_cast<int32_t>(received.secondNumber),
        .firstNumber = static_cast<int32_t>(received.firstNumber),
    };
    for (const SecurityAccountServer::AccountInfo& info : received.accounts) result.entries.push_back(ToEntry(info));
    OnBusinessSuccess(&result);
}

}  // namespace Business
