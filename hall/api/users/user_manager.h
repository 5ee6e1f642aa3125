// The people at the local table: players, standers-by (seated while a game runs) and watchers; and the events about
// them.
#pragma once

#include "hall/api/users/user.h"

namespace LxGame {

// The way in which view seats count on from the local chair.
enum class enmViewSeatStyle : int32_t { Descending = 0, Ascending = 1 };

// Lookups answer null when nobody matches. Unless `anyState` is set they find only players and watchers who are
// present, that is, whose state is neither None nor Left.
class IUserManager : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kUserManagerModuleId;

    virtual IUser* GetUserByUin(uint32_t uin) = 0;
    virtual IUser* GetUserByUinEx(uint32_t uin, bool anyState) = 0;
    virtual IUser* GetUserByID(int16_t playerId) = 0;
    virtual IUser* GetLocalUser() = 0;
    virtual IUser* GetLocalUserEx(bool anyState) = 0;
    virtual void GetLocalUserInfo(LOCAL_PLAYER_INFO& info) const = 0;
    // False for an unknown user and for one who has no badge.
    virtual bool GetPlayerVipImgPath(uint32_t uin, char* buffer, int size) = 0;

    virtual IUser* GetPlayerByUin(uint32_t uin) = 0;
    virtual IUser* GetPlayerByID(int16_t playerId) = 0;
    virtual IUser* GetPlayerByChair(int16_t chair) = 0;
    virtual IUser* GetPlayerByViewSeat(int16_t seat) = 0;
    virtual int GetPlayerCount() const = 0;
    virtual IUser* FirstPlayer(bool anyState) = 0;
    virtual IUser* NextPlayer() = 0;

    // Answers the watcher's place in the order of arrival, or the length of that list when there is none.
    virtual int GetWatcherByUin(uint32_t uin, IUser*& out) = 0;
    virtual IUser* GetWatcherByEnterPos(int position) = 0;
    virtual int GetWatcherCount() const = 0;
    virtual IUser* FirstWatcher() = 0;
    virtual IUser* NextWatcher() = 0;

    virtual IUser* GetStanderbyByUin(uint32_t uin) = 0;
    virtual IUser* GetStanderbyByID(int16_t playerId) = 0;
    virtual IUser* GetStanderbyByChair(int8_t chair) = 0;
    virtual IUser* GetStanderbyByViewSeat(int16_t seat) = 0;
    virtual bool IsStanderby(uint32_t uin) = 0;
    virtual IUser* FirstStanderby() = 0;
    virtual IUser* NextStanderby() = 0;
    virtual void ChangeStanderby2Player() = 0;

    // False, with `seat` untouched, for a chair that the table does not have.
    virtual bool GetViewSeat(int16_t chair, int16_t& seat) = 0;
    virtual int32_t* GetUserViewSetPtrBySeat(int8_t chair) = 0;
    virtual void SetViewSeatStyle(enmViewSeatStyle style) = 0;
    virtual void ResetViewSeat() = 0;
    virtual void UpdateViewSeatByMaxPlayer(int maxPlayers) = 0;

    virtual void SetGameStart() = 0;
    virtual void SetGameEnd() = 0;
    // Requests to the table server.
    virtual void SetGameReady() = 0;
    virtual void SetPlayerTrusteeStatus(int8_t chair, int32_t status) = 0;
    virtual int32_t GetPlayerTrusteeStatus(int8_t chair) = 0;

    virtual int GetMaxPlayerCount() const = 0;
    virtual int GetMinPlayerCount() const = 0;
    virtual int32_t GetRoomType() const = 0;
    virtual int32_t GetTicket() const = 0;
    virtual int32_t GetUpperLimit() const = 0;
    virtual int32_t GetLowerLimit() const = 0;
};

class IUserManagerEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kUserManagerEventId;
    virtual void OnUserEnter(uint32_t /*uin*/, bool /*isPlayer*/) {}
    virtual void OnUserExit(uint32_t /*uin*/) {}
    virtual void OnUpdateUserInfo(uint32_t /*uin*/) {}
    virtual void OnPlayerReady(uint32_t /*uin*/) {}
    virtual void OnPlayerOffline(uint32_t /*uin*/) {}
    virtual void OnPlayerReplay(uint32_t /*uin*/) {}
    virtual void OnPlayerBeCanceled(uint32_t /*uin*/) {}
    virtual void OnBeforeUpdateViewSeat() {}
    virtual void OnPostUpdateViewSeat() {}
};

class IUserManagerLocalUserInfoEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kLocalUserInfoEventId;
    virtual void OnLocalUserInfo(uint32_t /*uin*/) {}
    virtual void OnLocalUserExit() {}
};

class IUserManagerBeKickedEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kBeKickedEventId;
    virtual void OnBeKicked(int16_t /*reason*/, bool /*isLocalUser*/, bool /*isVip*/) {}
};

class IUserManagerTrusteeEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kTrusteeEventId;
    virtual void OnChangeTrustee(int8_t /*chair*/, int32_t /*status*/) {}
};

class ILobbyExitEvent : public IEvent {
public:
    static constexpr uint32_t kEventId = kLobbyExitEventId;
    // After a kick by another player both account numbers are given; otherwise they are 0.
    virtual void OnLobbyExit(IUser* /*user*/, uint32_t /*kickerUin*/, uint32_t /*victimUin*/) {}
};

}  // namespace LxGame
