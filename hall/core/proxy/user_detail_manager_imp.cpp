#include "hall/core/proxy/user_detail_manager_imp.h"

#include "hall/api/nox_hall.h"
#include "hall/core/proxy/game_hall_protocol_manager.h"

namespace LxGame {
namespace {

// The own record counts as complete without these.
constexpr int kKindsNotAwaited = kQueryVipNick | kQueryPlayerDetail;
constexpr int16_t kEcResultNoBalance = 2;

MoneyKind GameMoney() {
    return MoneyKindOf(GetNoxHallInstance()->GetGameParam());
}

template <class Handler>
void Ask(IGameHallProtocolManager& proxy, ProxyHandlerKind kind, void (Handler::*request)(uint32_t), uint32_t uin) {
    if (auto* handler = static_cast<Handler*>(proxy.GetProtocolHandler(kind))) (handler->*request)(uin);
}

void QueryMoney(IGameHallProtocolManager& proxy, uint32_t uin) {
    if (GameMoney() == MoneyKind::JoyalBean) {
        Ask(proxy, ProxyHandlerKind::JoyalBean, &IQueryJoyalBeanProtocolHandler::RequestJoyalBean, uin);
    } else if (GameMoney() == MoneyKind::EcSystem) {
        Ask(proxy, ProxyHandlerKind::NewEcSys, &IQueryNewEcSysProtocolHandler::RequestNewEcSys, uin);
    }
}

void QueryVipNick(IGameHallProtocolManager& proxy, uint32_t uin) {
    Ask(proxy, ProxyHandlerKind::VipNick, &IQueryVipNickProtocolHandler::RequestVipNick, uin);
}

void QueryBackGroundItem(IGameHallProtocolManager& proxy, uint32_t uin) {
    Ask(proxy, ProxyHandlerKind::Background, &IQueryBackgroundProtocolHandler::RequestBackground, uin);
}

void QueryPlayerDetail(IGameHallProtocolManager& proxy, uint32_t uin) {
    Ask(proxy, ProxyHandlerKind::PlayerDetail, &IQueryPlayerDetailProtocolHandler::RequestPlayerDetail, uin);
}

IProtocolHandler* FindHandler(ProxyHandlerKind kind) {
    auto* proxy = FindHallModule<IGameHallProtocolManager>();
    return proxy ? proxy->GetProtocolHandler(kind) : nullptr;
}

}  // namespace

std::vector<std::pair<ProxyHandlerKind, KOR::IEvent*>> CHallUserDetailInfoManagerImp::Subscriptions() {
    return {{ProxyHandlerKind::JoyalBean, static_cast<IQueryJoyalBeanProtocolHandlerEvent*>(this)},
            {ProxyHandlerKind::ECInfo, static_cast<IQueryECInfoProtocolHandlerEvent*>(this)},
            {ProxyHandlerKind::NewEcSys, static_cast<IQueryNewEcSysProtocolHandlerEvent*>(this)},
            {ProxyHandlerKind::Background, static_cast<IQueryBackgroundProtocolHandlerEvent*>(this)},
            {ProxyHandlerKind::VipNick, static_cast<IQueryVipNickProtocolHandlerEvent*>(this)},
            {ProxyHandlerKind::PlayerDetail, static_cast<IQueryPlayerDetailProtocolHandlerEvent*>(this)}};
}

bool CHallUserDetailInfoManagerImp::Initialize() {
    m_pendingKinds = 0;
    m_ownUin = 0;
    for (const auto& [kind, listener] : Subscriptions()) {
        if (IProtocolHandler* handler = FindHandler(kind)) handler->AddEventHandler(listener, nullptr);
    }
    if (auto* roomEvents = FindHallModule<IRoomEventDispatcher>())
        roomEvents->RegisterHallUserEventNotificationEvent(this);
    return true;
}

void CHallUserDetailInfoManagerImp::Unitialize() {
    if (auto* roomEvents = FindHallModule<IRoomEventDispatcher>())
        roomEvents->UnRegisterHallUserEventNotificationEvent(this);
    m_pendingKinds = 0;
    m_ownUin = 0;
    for (const auto& [kind, listener] : Subscriptions()) {
        if (IProtocolHandler* handler = FindHandler(kind)) handler->RemoveEventHandler(listener);
    }
}

bool CHallUserDetailInfoManagerImp::Query(int kinds, uint32_t uin) {
    auto* proxy = FindHallModule<IGameHallProtocolManager>();
    if (!proxy) return false;
    if (kinds & kQueryMoney) QueryMoney(*proxy, uin);
    if (kinds & kQueryVipNick) QueryVipNick(*proxy, uin);
    if (kinds & kQueryBackground) QueryBackGroundItem(*proxy, uin);
    if (kinds & kQueryPlayerDetail) QueryPlayerDetail(*proxy, uin);
    return true;
}

void CHallUserDetailInfoManagerImp::RequesetSelfDetailInfo() {
    m_self = {};
    m_pendingKinds = kQueryAll;
    if (GameMoney() == MoneyKind::None) m_pendingKinds &= ~kQueryMoney;
    if (!(GetNoxHallInstance()->GetGameParam() & kGameParamBackgrounds)) m_pendingKinds &= ~kQueryBackground;
    m_ownUin = LoggedInUin();
    Query(m_pendingKinds, m_ownUin);
}

void CHallUserDetailInfoManagerImp::OnResponseJoyalBean(uint32_t uin, int16_t result, int64_t amount) {
    EndMoneyQuery(uin, result == 0, result == 0 ? amount : 0);
}

void CHallUserDetailInfoManagerImp::OnResponseECInfo(uint32_t uin, int16_t result, int64_t amount) {
    EndMoneyQuery(uin, result == 0 || result == kEcResultNoBalance, result == 0 ? amount : 0);
}

void CHallUserDetailInfoManagerImp::OnResponseNewEcSys(uint32_t uin, int16_t result, int64_t amount) {
    OnResponseJoyalBean(uin, result, amount);
}

void CHallUserDetailInfoManagerImp::EndMoneyQuery(uint32_t uin, bool ok, int64_t amount) {
    if (uin == m_ownUin) m_self.beans = amount;
    EndQuery(kQueryMoney, ok, uin, amount);
}

template <class Record>
void CHallUserDetailInfoManagerImp::EndRecordQuery(int kind, uint32_t uin, int result, const Record& answer,
                                                   Record& own) {
    if (result == 0 && uin == m_ownUin) own = answer;
    EndQuery(kind, result == 0, uin, answer);
}

void CHallUserDetailInfoManagerImp::OnResponseVipNick(uint32_t uin, int result, const tagVipNick& vip) {
    EndRecordQuery(kQueryVipNick, uin, result, vip, m_self.vip);
}

void CHallUserDetailInfoManagerImp::OnResponseBackground(uint32_t uin, int result, const tagBackgroundDetail& detail) {
    EndRecordQuery(kQueryBackground, uin, result, detail, m_self.background);
}

void CHallUserDetailInfoManagerImp::OnResponsePlayerDetail(uint32_t uin, int result, const tagPlayerAppDetail& detail) {
    EndRecordQuery(kQueryPlayerDetail, uin, result, detail, m_self.detail);
}

void CHallUserDetailInfoManagerImp::EndQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) {
    FireEvent(&IHallUserDetailInfoManagerEvent::OnResponseQuery, kind, ok, uin, answer);
    if (m_pendingKinds == 0 || uin != m_ownUin) return;
    m_pendingKinds &= ~kind;
    if (!ok || (m_pendingKinds & ~kKindsNotAwaited) != 0) return;
    m_pendingKinds = 0;
    FireEvent(&IHallUserDetailInfoManagerEvent::OnResponseSelfDetailInfo, true, &m_self);
}

void CHallUserDetailInfoManagerImp::OnNotifyJoyalMoneyChanged(int64_t amount) {
    if (GameMoney() == MoneyKind::JoyalBean) m_self.beans = amount;
}

}  // namespace LxGame
