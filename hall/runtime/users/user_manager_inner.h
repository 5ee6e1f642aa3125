// The half of the user manager that holds the people at the table, finds them, and maps chairs to view seats.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "hall/api/modules/module_impl.h"
#include "hall/api/users/user_manager.h"
#include "hall/runtime/users/user.h"

namespace LxGame {

class CUserManager;

class CUserManagerInner : public TEventProducerImpl<TModuleImpl<IUserManager, CUserManager>> {
public:
    IUser* GetUserByUin(uint32_t uin) override { return GetUserByUin(uin, false); }
    IUser* GetUserByUin(uint32_t uin, bool anyState);
    IUser* GetUserByUinEx(uint32_t uin, bool anyState) override { return GetUserByUin(uin, anyState); }
    IUser* GetUserByID(int16_t playerId) override { return GetUserByID(playerId, false); }
    // `anyState` applies to the watchers only.
    IUser* GetUserByID(int16_t playerId, bool anyState);
    IUser* GetLocalUser() override { return GetUserByUin(m_local.uin); }
    IUser* GetLocalUserEx(bool anyState) override { return GetUserByUin(m_local.uin, anyState); }
    void GetLocalUserInfo(LOCAL_PLAYER_INFO& info) const override { info = m_local; }
    bool GetPlayerVipImgPath(uint32_t uin, char* buffer, int size) override;

    IUser* GetPlayerByUin(uint32_t uin) override { return GetPlayerByUin(uin, false); }
    IUser* GetPlayerByUin(uint32_t uin, bool anyState);
    IUser* GetPlayerByID(int16_t playerId) override { return GetPlayerByID(playerId, false); }
    IUser* GetPlayerByID(int16_t playerId, bool anyState);
    IUser* GetPlayerByChair(int16_t chair) override { return GetPlayerByChair(chair, false); }
    IUser* GetPlayerByChair(int16_t chair, bool anyState);
    IUser* GetPlayerByViewSeat(int16_t seat) override { return GetPlayerByViewSeat(seat, false); }
    IUser* GetPlayerByViewSeat(int16_t seat, bool anyState);
    int GetPlayerCount() const override;
    IUser* FirstPlayer(bool anyState) override;
    IUser* NextPlayer() override;
    int32_t GetPlayerTrusteeStatus(int8_t chair) override;
    bool IsLocalPlayerReady();

    int GetWatcherByUin(uint32_t uin, IUser*& out) override { return GetWatcherByUin(uin, out, false); }
    int GetWatcherByUin(uint32_t uin, IUser*& out, bool anyState);
    IUser* GetWatcherByEnterPos(int position) override { return GetWatcherByEnterPos(position, false); }
    IUser* GetWatcherByEnterPos(int position, bool anyState);
    int GetWatcherCount() const override;
    IUser* FirstWatcher() override;
    IUser* NextWatcher() override;

    IUser* GetStanderbyByUin(uint32_t uin) override;
    IUser* GetStanderbyByID(int16_t playerId) override;
    IUser* GetStanderbyByChair(int8_t chair) override;
    IUser* GetStanderbyByViewSeat(int16_t seat) override;
    bool IsStanderby(uint32_t uin) override { return m_standersBy.contains(uin); }
    IUser* FirstStanderby() override;
    IUser* NextStanderby() override;

    bool GetViewSeat(int16_t chair, int16_t& seat) override;
    int32_t* GetUserViewSetPtrBySeat(int8_t chair) override;
    void SetViewSeatStyle(enmViewSeatStyle style) override;
    void ResetViewSeat() override;
    void UpdateViewSeatByMaxPlayer(int maxPlayers) override;
    int GetMaxPlayerCount() const override { return m_maxPlayers; }

protected:
    using UsersByUin = std::map<uint32_t, UserPtr>;

    IUser* FindWatcher(uint32_t uin, bool anyState);
    // Gives the user the view seat of their chair, if the table has that chair.
    void AssignViewSeat(IUser& user);
    void ClearAll();

    UsersByUin m_players;
    std::vector<UserPtr> m_watchers;  // in the order of arrival
    UsersByUin m_standersBy;
    LOCAL_PLAYER_INFO m_local;

    int m_maxPlayers = 0;
    enmViewSeatStyle m_viewSeatStyle = enmViewSeatStyle::Descending;
    bool m_reversedDirection = true;  // turns either style round

private:
    // The account number handed out last. Unlike an iterator it survives people coming and going.
    using Cursor = std::optional<uint32_t>;

    static IUser* Advance(const UsersByUin& users, Cursor& cursor, bool anyState);
    bool HasChair(int chair) const { return chair >= 0 && chair < std::ssize(m_viewSeats); }
    int16_t GetChairByViewSeat(int16_t seat) const;
    void ResetViewSeatDataByStyle(enmViewSeatStyle style);
    void AnnounceAndResetViewSeats(enmViewSeatStyle style);

    std::vector<int32_t> m_viewSeats;  // by chair; empty until the size of the table is known

    Cursor m_playerCursor;
    bool m_playerCursorAnyState = false;
    Cursor m_standerByCursor;
    size_t m_nextWatcher = 0;
};

}  // namespace LxGame
