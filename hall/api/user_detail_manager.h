// Hall module 16: asks the access proxy about players and collects the answers for the own account.
#pragma once

#include "hall/api/nox_object.h"
#include "hall/api/user_detail.h"

namespace LxGame {

class IHallUserDetailInfoManagerEvent : public KOR::IEvent {
public:
    virtual void OnResponseSelfDetailInfo(bool ok, const HallUserDetailInfo* detail) = 0;
    virtual void OnResponseQuery(int kind, bool ok, uint32_t uin, const UserQueryAnswer& answer) = 0;
};

class IHallUserDetailInfoManager : public INoxObject {
public:
    static constexpr HallModule kModuleId = HallModule::HallUserDetailInfoManager;

    virtual bool Query(int kinds, uint32_t uin) = 0;  // `UserQueryKind` bits
    virtual void RequesetSelfDetailInfo() = 0;
    virtual const HallUserDetailInfo& GetSelfUserDetailInfo() const = 0;
};

}  // namespace LxGame
