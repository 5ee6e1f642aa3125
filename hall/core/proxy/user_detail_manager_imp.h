// Hall module 16. Sends the player queries through the proxy manager's handlers and listens to them for good.
#pragma once

#include "hall/api/user_detail_manager.h"
#include "hall/core/proxy/handlers/money_queries.h"
#include "hall/core/proxy/handlers/player_queries.h"
#include "hall/core/room/events/room_event_dispatcher.h"

namespace LxGame {

enum class ProxyHandlerKind;

class CHallUserDetailInfoManagerImp
    : public KOR::IEventProducerImpl<IHallUserDetailInfoManagerEvent, IHallUserDetailInfoManager>,
      public IEventImpl<IQueryJoyalBeanProtocolHandlerEvent>,
      public IEventImpl<IQueryNewEcSysProtocolHandlerEvent>,
      public IEventImpl<IQueryECInfoProtocolHandlerEvent>,
      public IEventImpl<IQueryBackgroundProtocolHandlerEvent>,
      public IEventImpl<IQueryVipNickProtocolHandlerEvent>,
      public IEventImpl<IQueryPlayerDetailProtocolHandlerEvent>,
      public IEventImpl<IHallUserEventNotificationEvent> {
public:
    bool Initialize() override;
    void Unitialize() override;
    bool Query(int kinds, uint32_t uin) override;
    void RequesetSelfDetailInfo() override;
    const HallUserDetailInfo& GetSelfUserDetailInfo() const override { return m_self; }

private:
    std::vector<std::pair<ProxyHandlerKind, KOR::IEvent*>> Subscriptions();
    void EndMoneyQuery(uint32_t uin, bool ok, int64_t amount);
    template <class Record>
    void EndRecordQuery(int kind, uint32_t uin, int result, const Record& answer, Record& own);
    void EndQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer);

    void OnResponseJoyalBean(uint32_t uin, int16_t result, int64_t amount) override;
    void OnResponseECInfo(uint32_t uin, int16_t result, int64_t amount) override;
    void OnResponseNewEcSys(uint32_t uin, int16_t result, int64_t amount) override;
    void OnResponseBackground(uint32_t uin, int result, const tagBackgroundDetail& detail) override;
    void OnResponseVipNick(uint32_t uin, int result, const tagVipNick& vip) override;
    void OnResponsePlayerDetail(uint32_t uin, int result, const tagPlayerAppDetail& detail) override;
    void OnNotifyEcsysChanged(int64_t amount) override { m_self.beans = amount; }
    void OnNotifyJoyalMoneyChanged(int64_t amount) override;

    int m_pendingKinds = 0;  // of the query for the own account
    uint32_t m_ownUin = 0;
    HallUserDetailInfo m_self;
};

}  // namespace LxGame
