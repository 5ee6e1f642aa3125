// The record of one person at the table, and the pointer that owns one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "hall/api/modules/module_impl.h"
#include "hall/api/users/user.h"
#include "hall/runtime/users/rank_table.h"

namespace LxGame {

class CUser final : public TEventProducerImpl<TModuleImpl<IUser, CUser, false>> {
public:
    static constexpr size_t kMaxCustomTextLength = 259;

    // The first record of the process loads the rank table; a failure is not retried.
    CUser();
    // Lets the next record load it again.
    static void ReleaseRankTable();

    bool Initialize(const GAME_PLAYER_INFO& info) override;
    void GetUserInfo(GAME_PLAYER_INFO& info) const override { info = m_info; }
    void GetUserFamilyInfo(PLAYER_FAMILY_INFO& info) const override { info = m_family; }
    void SetUserFamilyInfo(const PLAYER_FAMILY_INFO& info) override { m_family = info; }

    uint32_t GetUin() const override { return m_info.uin; }
    int16_t GetPlayerId() const override { return m_info.playerId; }
    bool IsLocalUser() const override;
    uint32_t GetIdentity() const override { return m_info.identity; }
    void SetIdentity(uint32_t identity) override { m_info.identity = identity; }
    bool IsVip() const override { return m_info.identity & kIdentityVip; }
    bool IsVisible() const override { return !(m_info.identity & kIdentityIncognito); }
    int16_t GetOrgID() const override { return m_info.orgId; }
    uint8_t GetPosition() const override { return m_info.position; }
    char GetGender() const override { return m_info.gender; }
    int16_t GetAge() const override { return m_info.age; }
    uint8_t GetIconID() const override { return m_info.faceId; }

    bool GetNickName(char* buffer, size_t size) const override;
    void SetNickName(const char* name) override;
    const char* GetUserCustomNickName() const override { return m_customNickName.c_str(); }
    void SetUserCustomNickName(const char* name) override;
    bool GetCustomFace(char* buffer, int size) const override;
    void SetCustomFace(const char* face) override;

    int16_t GetTableID() const override { return m_info.tableId; }
    int8_t GetSeatID() const override { return m_info.seatId; }
    int16_t GetViewSeat() const override { return m_viewSeat; }
    void SetViewSeat(int16_t seat) override;
    USER_STATUS GetState() const override { return m_info.status; }
    void SetState(USER_STATUS state) override { m_info.status = state; }
    bool IsPlayer() const override { return m_info.status != USER_STATUS::LookingOn && !m_standerBy; }
    bool IsStanderBy() const override { return m_standerBy; }
    void SetStanderBy(bool standerBy) override { m_standerBy = standerBy; }
    bool GetTeam(enmPlayerTeam& team) const override;
    void SetTeam(enmPlayerTeam team) override { m_team = team; }
    int32_t GetTrusteeStatus() const override { return m_trusteeStatus; }
    void SetTrusteeStatue(int32_t status) override { m_trusteeStatus = status; }
    uint32_t GetWatchUin() const override { return m_info.watchUin; }
    bool IsEnterBeforeMe() const override { return m_info.enteredBeforeMe != 0; }

    uint8_t GetEscRate() const override { return m_info.escapeRate; }
    uint8_t GetWinRate() const override { return m_info.winRate; }
    uint8_t GetOffRate() const override { return m_info.offlineRate; }
    int32_t GetPoints() const override { return m_info.points; }
    int32_t GetMoney() const override { return m_info.money; }
    int32_t GetWinGames() const override { return m_info.winGames; }
    int32_t GetLoseGames() const override { return m_info.loseGames; }
    int32_t GetEqualGames() const override { return m_info.equalGames; }
    int64_t GetBean() const override;
    void GetLevelName(std::string& name) const override;

private:
    struct RankRecorder {
        bool tried = false;
        std::optional<RankTable> table;
    };
    static RankRecorder& m_stRankRecoder;  // never destroyed: see user.cpp

    GAME_PLAYER_INFO m_info;
    PLAYER_FAMILY_INFO m_family;
    enmPlayerTeam m_team{};
    int16_t m_viewSeat = 0;
    int32_t m_trusteeStatus = 0;
    bool m_standerBy = false;
    std::string m_customFace;
    std::string m_customNickName;
};

struct ReleaseUser {
    void operator()(IUser* user) const;
};
using UserPtr = std::unique_ptr<IUser, ReleaseUser>;

inline bool IsPresent(const UserPtr& user) {
    return user->GetState() != USER_STATUS::None && user->GetState() != USER_STATUS::Left;
}

// A record from the factory, initialised with `info`; null when the factory cannot make one.
UserPtr CreateUser(const GAME_PLAYER_INFO& info);

}  // namespace LxGame
