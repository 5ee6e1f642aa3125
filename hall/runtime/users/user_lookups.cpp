// Finding and counting the people at the table.
#include <algorithm>

#include "common/bytes.h"
#include "common/strings.h"
#include "hall/runtime/users/user_manager_inner.h"

namespace LxGame {
namespace {

// Users are kept in lists and in maps.
const UserPtr& UserOf(const UserPtr& user) {
    return user;
}

const UserPtr& UserOf(const std::pair<const uint32_t, UserPtr>& entry) {
    return entry.second;
}

// The first of the users whose `field` has the value.
template <class Users, class Field>
IUser* FindFirst(const Users& users, Field (IUser::*field)() const, int64_t value, bool anyState) {
    for (const auto& entry : users) {
        const UserPtr& user = UserOf(entry);
        if (((*user).*field)() == value && (anyState || IsPresent(user))) return user.get();
    }
    return nullptr;
}

}  // namespace

IUser* CUserManagerInner::GetUserByUin(uint32_t uin, bool anyState) {
    if (IUser* player = GetPlayerByUin(uin, anyState)) return player;
    if (IUser* watcher = FindWatcher(uin, anyState)) return watcher;
    return GetStanderbyByUin(uin);
}

IUser* CUserManagerInner::GetUserByID(int16_t playerId, bool anyState) {
    if (IUser* player = GetPlayerByID(playerId)) return player;
    if (IUser* watcher = FindFirst(m_watchers, &IUser::GetPlayerId, playerId, anyState)) return watcher;
    return GetStanderbyByID(playerId);
}

bool CUserManagerInner::GetPlayerVipImgPath(uint32_t uin, char* buffer, int size) {
    constexpr const char* kBadgeFolder = "./public/Gv/";
    const IUser* user = GetUserByUin(uin);
    if (!user || !buffer || size <= 0) return false;
    const int level = static_cast<int>(VipLevelOf(user->GetIdentity()));
    if (!user->IsVip() && level == 0) return false;
    const std::string path = common::Format(user->IsVip() ? "%sGV-0%d.mif" : "%sGVh-0%d.mif", kBadgeFolder, level);
    common::SetFieldText({buffer, static_cast<size_t>(size)}, path);
    return true;
}

IUser* CUserManagerInner::GetPlayerByUin(uint32_t uin, bool anyState) {
    return FindFirst(m_players, &IUser::GetUin, uin, anyState);
}

IUser* CUserManagerInner::GetPlayerByID(int16_t playerId, bool anyState) {
    return FindFirst(m_players, &IUser::GetPlayerId, playerId, anyState);
}

IUser* CUserManagerInner::GetPlayerByChair(int16_t chair, bool anyState) {
    return FindFirst(m_players, &IUser::GetSeatID, chair, anyState);
}

IUser* CUserManagerInner::GetPlayerByViewSeat(int16_t seat, bool anyState) {
    return m_viewSeats.empty() ? nullptr : GetPlayerByChair(GetChairByViewSeat(seat), anyState);
}

int CUserManagerInner::GetPlayerCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_players, [](const auto& entry) { return IsPresent(entry.second); }));
}

IUser* CUserManagerInner::Advance(const UsersByUin& users, Cursor& cursor, bool anyState) {
    for (auto entry = cursor ? users.upper_bound(*cursor) : users.begin(); entry != users.end(); ++entry) {
        cursor = entry->first;
        if (anyState || IsPresent(entry->second)) return entry->second.get();
    }
    return nullptr;
}

IUser* CUserManagerInner::FirstPlayer(bool anyState) {
    m_playerCursor.reset();
    m_playerCursorAnyState = anyState;
    return NextPlayer();
}

IUser* CUserManagerInner::NextPlayer() {
    return Advance(m_players, m_playerCursor, m_playerCursorAnyState);
}

int32_t CUserManagerInner::GetPlayerTrusteeStatus(int8_t chair) {
    const IUser* player = GetPlayerByChair(chair);
    return player ? player->GetTrusteeStatus() : 0;
}

bool CUserManagerInner::IsLocalPlayerReady() {
    const IUser* player = GetPlayerByChair(m_local.Chair());
    return player && player->GetState() == USER_STATUS::Ready;
}

IUser* CUserManagerInner::FindWatcher(uint32_t uin, bool anyState) {
    return FindFirst(m_watchers, &IUser::GetUin, uin, anyState);
}

int CUserManagerInner::GetWatcherByUin(uint32_t uin, IUser*& out, bool anyState) {
    out = FindWatcher(uin, anyState);
    return static_cast<int>(std::ranges::find(m_watchers, out, &UserPtr::get) - m_watchers.begin());
}

IUser* CUserManagerInner::GetWatcherByEnterPos(int position, bool anyState) {
    int passed = 0;
    for (const UserPtr& watcher : m_watchers) {
        if ((anyState || IsPresent(watcher)) && passed++ == position) return watcher.get();
    }
    return nullptr;
}

int CUserManagerInner::GetWatcherCount() const {
    return static_cast<int>(std::ranges::count_if(m_watchers, IsPresent));
}

IUser* CUserManagerInner::FirstWatcher() {
    m_nextWatcher = 0;
    return NextWatcher();
}

IUser* CUserManagerInner::NextWatcher() {
    while (m_nextWatcher < m_watchers.size()) {
        const UserPtr& watcher = m_watchers[m_nextWatcher++];
        if (IsPresent(watcher)) return watcher.get();
    }
    return nullptr;
}

IUser* CUserManagerInner::GetStanderbyByUin(uint32_t uin) {
    return FindFirst(m_standersBy, &IUser::GetUin, uin, true);
}

IUser* CUserManagerInner::GetStanderbyByID(int16_t playerId) {
    return FindFirst(m_standersBy, &IUser::GetPlayerId, playerId, true);
}

IUser* CUserManagerInner::GetStanderbyByChair(int8_t chair) {
    return FindFirst(m_standersBy, &IUser::GetSeatID, chair, true);
}

IUser* CUserManagerInner::GetStanderbyByViewSeat(int16_t seat) {
    return m_viewSeats.empty() ? nullptr : GetStanderbyByChair(static_cast<int8_t>(GetChairByViewSeat(seat)));
}

IUser* CUserManagerInner::FirstStanderby() {
    m_standerByCursor.reset();
    return NextStanderby();
}

IUser* CUserManagerInner::NextStanderby() {
    return Advance(m_standersBy, m_standerByCursor, true);
}

void CUserManagerInner::ClearAll() {
    m_players.clear();
    m_watchers.clear();
    m_standersBy.clear();
    m_local = {};
    m_viewSeats.clear();
}

}  // namespace LxGame
