/*
 * Keeps one record for each seat, indexed by view chair, and converts between the server's chairs
 * and the screen's. The hall's seating notice sets m_seatedAt, and both the arithmetic conversions
 * and the lookups by chair rest on that offset. AddPlayerInfo therefore files a player under the
 * offset known at that moment. Lookups by uin, player id or hall user lead to the same four
 * records.
 */
#include "game/round/records/user_info_mgr.h"

#include <algorithm>
#include <utility>

#include "hall/api/users/user_manager.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr uint32_t kLowestUin = 10000;

}  // namespace

bool CUserInfoMgr::Init(IGameLogic& logic) {
    m_userManager = logic.GetUserMgr();
    if (!m_userManager) return false;
    logic.RegOtherMessageListener(*this);
    m_seatedAt = 0;
    return true;
}

void CUserInfoMgr::Finalize() {
    m_logic->UnRegOtherMessageListener(*this);
    m_userManager = nullptr;
    m_players = {};
}

void CUserInfoMgr::OnOtherMessage(const GAME_CMD_DATA& command) {
    if (command.command != LxGame::GameCommand::LocalSeat) return;
    m_seatedAt = static_cast<Chair>(command.DataAs<LxGame::LocalSeatData>().seat);
}

// With the local player on chair 2, chair 1 gives (1 + 4 - 2) % 4 = 3, the left seat;
// GetChairBySeat goes back with (3 + 2) % 4 = 1.
void CUserInfoMgr::GetViewSeat(int16_t chair, int16_t& view) const {
    view = static_cast<int16_t>((chair + kSeatCount - m_seatedAt) % kSeatCount);
}

ViewChair CUserInfoMgr::ViewOf(Chair chair) const {
    int16_t view = 0;
    GetViewSeat(chair, view);
    return IsSeat(chair) && IsSeat(view) ? static_cast<ViewChair>(view) : kNoChair;
}

Chair CUserInfoMgr::GetChairBySeat(ViewChair view) const {
    return static_cast<Chair>((view + m_seatedAt) % kSeatCount);
}

STRUCT_PLAYERINFO_CLIENT* CUserInfoMgr::GetPlayerInfoByViewChair(ViewChair view) {
    return IsSeat(view) ? &m_players[view] : nullptr;
}

STRUCT_PLAYERINFO_CLIENT* CUserInfoMgr::GetPlayerInfoByUIN(uint32_t uin) {
    const auto seat = std::ranges::find_if(m_players, [&](const auto& player) { return player.uin == uin; });
    // Empty records hold uin 0, so without the lower bound a search for 0 would return a free
    // seat.
    return uin >= kLowestUin && seat != m_players.end() ? &*seat : nullptr;
}

STRUCT_PLAYERINFO_CLIENT* CUserInfoMgr::GetPlayerInfoByUserID(int16_t playerId) {
    const auto seat = std::ranges::find_if(m_players, [&](const auto& player) { return player.playerId == playerId; });
    // An unused record has id -1, which must not count as a match.
    return playerId >= 0 && seat != m_players.end() ? &*seat : nullptr;
}

STRUCT_PLAYERINFO_CLIENT* CUserInfoMgr::GetPlayerInfo(const LxGame::IUser* user) {
    return user ? GetPlayerInfoByViewChair(static_cast<ViewChair>(user->GetViewSeat())) : nullptr;
}

SeatsByChair CUserInfoMgr::GetSeatsByChair() {
    SeatsByChair seats{};
    for (Chair chair : kAllSeats) seats[chair] = GetPlayerInfoByChair(chair);
    return seats;
}

bool CUserInfoMgr::AddPlayerInfo(uint32_t uin, int16_t playerId, Chair chair) {
    STRUCT_PLAYERINFO_CLIENT* seat = GetPlayerInfoByChair(chair);
    if (playerId < 0 || uin < kLowestUin || !seat) return false;
    // Wipes whatever the seat held before, so it must come ahead of the fields set below.
    seat->InitPlayerInfoClient();
    seat->uin = uin;
    seat->playerId = playerId;
    seat->chair = chair;
    seat->viewChair = ViewOf(chair);
    return true;
}

bool CUserInfoMgr::IsLocalViewer() const {
    const LxGame::IUser* user = LocalUser();
    return !user || user->GetState() == LxGame::USER_STATUS::LookingOn;
}

bool CUserInfoMgr::IsLocalAdminViewer() const {
    const LxGame::IUser* user = LocalUser();
    // Without a local user IsLocalViewer is true, but there is no identity to test, so this
    // answers false.
    return user && IsLocalViewer() && (user->GetIdentity() & LxGame::kIdentityAdministrator) != 0;
}

bool CUserInfoMgr::IsUserInTrustee(ViewChair view) const {
    return m_userManager && IsSeat(view) &&
           m_userManager->GetPlayerTrusteeStatus(static_cast<int8_t>(ViewChair2Chair(view))) != 0;
}

void CUserInfoMgr::OnChangeSettingClockWise() {
    std::swap(m_players[kRightView], m_players[kLeftView]);
    // The swap moves viewChair along with the rest of each record, so both are set again to match
    // their index.
    m_players[kRightView].viewChair = kRightView;
    m_players[kLeftView].viewChair = kLeftView;
}

void CUserInfoMgr::Clear(STRUCT_PLAYERINFO_CLIENT* seat) {
    if (seat) seat->InitPlayerInfoClient();
}

const LxGame::IUser* CUserInfoMgr::LocalUser() const {
    return m_userManager ? m_userManager->GetLocalUser() : nullptr;
}

}  // namespace KT4PDDZ_NAMESPACE
