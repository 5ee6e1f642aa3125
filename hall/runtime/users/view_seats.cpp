// The table from chairs, as the server numbers them, to view seats, which count from the local player.
#include <algorithm>

#include "hall/runtime/users/user_manager_inner.h"

namespace LxGame {

bool CUserManagerInner::GetViewSeat(int16_t chair, int16_t& seat) {
    if (!HasChair(chair)) return false;
    seat = static_cast<int16_t>(m_viewSeats[chair]);
    return true;
}

int32_t* CUserManagerInner::GetUserViewSetPtrBySeat(int8_t chair) {
    return HasChair(chair) ? &m_viewSeats[chair] : nullptr;
}

// Chair 0 when no chair has that view seat.
int16_t CUserManagerInner::GetChairByViewSeat(int16_t seat) const {
    const auto entry = std::ranges::find(m_viewSeats, seat);
    return static_cast<int16_t>(entry == m_viewSeats.end() ? 0 : entry - m_viewSeats.begin());
}

void CUserManagerInner::AssignViewSeat(IUser& user) {
    if (int16_t seat = 0; GetViewSeat(user.GetSeatID(), seat)) user.SetViewSeat(seat);
}

void CUserManagerInner::SetViewSeatStyle(enmViewSeatStyle style) {
    if (m_viewSeats.size() > 1 && style != m_viewSeatStyle) AnnounceAndResetViewSeats(style);
}

void CUserManagerInner::ResetViewSeat() {
    if (!m_viewSeats.empty()) AnnounceAndResetViewSeats(m_viewSeatStyle);
}

void CUserManagerInner::UpdateViewSeatByMaxPlayer(int maxPlayers) {
    m_maxPlayers = maxPlayers;
    m_viewSeats.assign(std::max(maxPlayers, 0), 0);
    ResetViewSeatDataByStyle(m_viewSeatStyle);
}

void CUserManagerInner::AnnounceAndResetViewSeats(enmViewSeatStyle style) {
    FireEvent(&IUserManagerEvent::OnBeforeUpdateViewSeat);
    ResetViewSeatDataByStyle(style);
    FireEvent(&IUserManagerEvent::OnPostUpdateViewSeat);
}

void CUserManagerInner::ResetViewSeatDataByStyle(enmViewSeatStyle style) {
    m_viewSeatStyle = style;
    const int count = static_cast<int>(m_viewSeats.size());
    const bool ascending = (style != enmViewSeatStyle::Descending) != m_reversedDirection;
    for (int seat = 0; seat < count; ++seat) {
        // Wrapped both ways, since a local user without a seat has a chair outside the table.
        const int unwrapped = m_local.Chair() + (ascending ? seat : -seat);
        const auto chair = static_cast<int16_t>((unwrapped % count + count) % count);
        m_viewSeats[chair] = seat;

        IUser* user = GetPlayerByChair(chair, true);
        if (!user && chair <= INT8_MAX) user = GetStanderbyByChair(static_cast<int8_t>(chair));
        if (user) user->SetViewSeat(static_cast<int16_t>(seat));
    }
}

}  // namespace LxGame
