#include "service/engine/zep_engine_interface.h"

#include "service/business/security/security_business_base.h"
#include "service/engine/zep_engine.h"
#include "service/transport/global_data.h"
#include "service/transport/threads/pc_utils.h"

namespace {

constexpr int kUnInitDelayMs = 100;
constexpr int32_t kWantedSignatures = 1032;

}  // namespace

CZepEngineInterface::CZepEngineInterface() = default;

// A facade that goes without UnInit must still be whole while its observers run.
CZepEngineInterface::~CZepEngineInterface() {
    if (m_engine) m_engine->StopAllThread();
}

bool CZepEngineInterface::Init(int32_t appId, bool wifi, const std::string& deviceId, const std::string& imsi,
                               const std::string& saveRootPath, MNetwork::ISocket* socket,
                               MTime::TimeInterface* clock) {
    MTime::CTime::s_pTime = clock;
    CGlobalData::getInstance()->setNetType(wifi ? CGlobalData::kNetWifi : CGlobalData::kNetMobile);
    m_engine = std::make_unique<CZepEngine>("ORN ZepEngine", socket);
    m_engine->Initialize(appId, deviceId, imsi, saveRootPath);
    return true;
}

bool CZepEngineInterface::UnInit() {
    m_engine->StopAllThread();
    VThread::CPCUtils::msleep(kUnInitDelayMs);
    m_engine.reset();
    return true;
}

void CZepEngineInterface::RegisterObserver(IZepEngineObserver* observer) {
    m_engine->RegisterObserver(observer);
}

void CZepEngineInterface::UnregisterObserver(IZepEngineObserver* observer) {
    m_engine->UnregisterObserver(observer);
}

int32_t CZepEngineInterface::AuthLogin(const std::string& account, const std::string& passwordHash, int32_t timeOut) {
    return m_engine->AuthLogin({.text = account}, passwordHash, timeOut);
}

int32_t CZepEngineInterface::GetSigs(int32_t appId, const std::string& account, int32_t timeOut) {
    kel::UniPacket packet;
    packet.servantName = "test";
    packet.functionName = "cmdstr";
    Business::PutRecord(packet,
                        Security::RequestHeader{.command = static_cast<int32_t>(Security::Command::ExchangeToken),
                                                .requestId = ++m_iSep,
                                                .account = account,
                                                .appId = appId});
    Business::PutRecord(packet, Security::AppidList{.appIds = {kZepHallAppId, kZepGameAppId}});
    Business::PutRecord(packet, Security::RequestCustomSig{.firstNumber = kWantedSignatures});
    return m_engine->ExchangeToken({.text = account}, kWantedSignatures, packet, timeOut);
}

int32_t CZepEngineInterface::SendVerifyCode(const std::string& account, const std::string& serviceCmd,
                                            int32_t waitingSeq, int32_t requestId, const std::string& pictureId,
                                            int32_t verifyValue, const std::string& typedCode, int32_t timeOut) {
    return m_engine->SendVerifyCode({.text = account}, serviceCmd, waitingSeq, requestId, pictureId, verifyValue,
                                    typedCode, timeOut);
}

int32_t CZepEngineInterface::RefreshVerifyCode(const std::string& account, const std::string& serviceCmd,
                                               int32_t waitingSeq, int32_t requestId, int32_t verifyValue,
                                               int32_t timeOut) {
    return m_engine->RefreshVerifyCode({.text = account}, serviceCmd, waitingSeq, requestId, verifyValue, timeOut);
}

bool CZepEngineInterface::CheckSig(const std::string& account) {
    return m_engine->IsUinLogined(account);
}

bool CZepEngineInterface::IsSigRejected(const std::string& account) {
    _tagSimpleAccount entry;
    return m_engine->GetSimpleAccount({.text = account}, entry) && !entry.mayLogIn;
}

bool CZepEngineInterface::GetAuthData(const std::string& account, ZepAuthData& data) {
    _tagAUTH_DATA stored;
    if (!m_engine->GetAuthData(account, stored)) return false;
    data = {stored.innerTicket, stored.accountTicket};
    return true;
}

bool CZepEngineInterface::GetUserSimpleInfo(const std::string& account, ZepUserSimpleInfo& info) {
    _tagSimpleAccount entry;
    if (!m_engine->GetSimpleAccount({.text = account}, entry)) return false;
    info = {entry.faceId, entry.gender, entry.age, entry.nickname};
    return true;
}

bool CZepEngineInterface::IsConnectEnd() const {
    return MNetwork::g_bMsgConnectEnd;
}

void CZepEngineInterface::ResetConnectEndFlag() {
    MNetwork::g_bMsgConnectEnd = false;
}

bool CZepEngineInterface::IsNetworkOK() const {
    return m_engine->IsNetworkOK();
}
