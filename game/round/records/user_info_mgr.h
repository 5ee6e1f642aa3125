// Holds the four seat records, and is the one place that turns chairs into view chairs and back.
#pragma once

#include <array>
#include <cstdint>

#include "game/hub/module_base.h"
#include "game/round/records/player_info.h"

namespace LxGame {
class IUser;
}

namespace KT4PDDZ_NAMESPACE {

class CUserInfoMgr : public CModuleBase, public IOtherMsgListener {
public:
    bool Init(IGameLogic& logic) override;
    void Finalize() override;
    void OnOtherMessage(const GAME_CMD_DATA& command) override;

    // Plain arithmetic: a chair above 3, kNoChair too, wraps onto a real seat. ViewOf does not.
    void GetViewSeat(int16_t chair, int16_t& view) const;
    // kNoChair for anything but a chair of this table.
    ViewChair ViewOf(Chair chair) const;
    Chair GetChairBySeat(ViewChair view) const;
    // These two answer from the records, so an empty seat gives kNoChair.
    Chair ViewChair2Chair(ViewChair view) const { return IsSeat(view) ? m_players[view].chair : kNoChair; }
    Chair GetLocalChair() const { return ViewChair2Chair(kLocalView); }

    // Each of the four seats has a record, taken or not. The lookups answer null for anything else.
    STRUCT_PLAYERINFO_CLIENT* GetPlayerInfoByViewChair(ViewChair view);
    STRUCT_PLAYERINFO_CLIENT* GetPlayerInfoByChair(Chair chair) { return GetPlayerInfoByViewChair(ViewOf(chair)); }
    STRUCT_PLAYERINFO_CLIENT* GetPlayerInfoByUIN(uint32_t uin);
    STRUCT_PLAYERINFO_CLIENT* GetPlayerInfoByUserID(int16_t playerId);
    STRUCT_PLAYERINFO_CLIENT* GetPlayerInfo(const LxGame::IUser* user);
    STRUCT_PLAYERINFO_CLIENT& LocalSeat() { return m_players[kLocalView]; }
    std::array<STRUCT_PLAYERINFO_CLIENT, kSeatCount>& SeatsByView() { return m_players; }
    SeatsByChair GetSeatsByChair();

    bool AddPlayerInfo(uint32_t uin, int16_t playerId, Chair chair);
    void ClearPlayerInfoByViewChair(ViewChair view) { Clear(GetPlayerInfoByViewChair(view)); }
    void ClearPlayerInfoByChair(Chair chair) { Clear(GetPlayerInfoByChair(chair)); }
    void ClearPlayerInfoByUIN(uint32_t uin) { Clear(GetPlayerInfoByUIN(uin)); }
    void ClearPlayerInfoByUserID(int16_t playerId) { Clear(GetPlayerInfoByUserID(playerId)); }
    void ClearPlayerInfo(const LxGame::IUser* user) { Clear(GetPlayerInfo(user)); }

    // Also true while the hall has no local user.
    bool IsLocalViewer() const;
    bool IsLocalAdminViewer() const;
    bool IsUserInTrustee(ViewChair view) const;

    // Swaps the right and the left seat.
    void OnChangeSettingClockWise();
    void GetSignatureString(char* /*buffer*/, int /*size*/) const {}

private:
    static void Clear(STRUCT_PLAYERINFO_CLIENT* seat);
    const LxGame::IUser* LocalUser() const;

    LxGame::IUserManager* m_userManager = nullptr;
    std::array<STRUCT_PLAYERINFO_CLIENT, kSeatCount> m_players;
    Chair m_seatedAt = 0;  // the local chair of the hall's last seating notice
};

}  // namespace KT4PDDZ_NAMESPACE
