/*
 * Keeps one user's record together with the names, face, team and view seat set on it later. All
 * users share one rank table, which the first constructor loads and GetLevelName reads. Users are
 * created and released through the module factory, and UserPtr ties the two together.
 */
#include "hall/runtime/users/user.h"

#include <cstring>
#include <utility>

#include "common/byte_reader.h"
#include "common/strings.h"
#include "hall/api/users/user_manager.h"
#include "hall/runtime/modules/game_factory.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

// Reads no further than `maxLength`, so the text need not be terminated by then.
std::string_view BoundedText(const char* text, size_t maxLength) {
    return text ? std::string_view(text, strnlen(text, maxLength)) : std::string_view();
}

}  // namespace

// Never destroyed: exit() may come on another thread while the main thread still reads the table.
CUser::RankRecorder& CUser::m_stRankRecoder = *new CUser::RankRecorder;

CUser::CUser() {
    // The attempt is recorded whether or not the load succeeds, so a missing file is not looked
    // for again with each new user.
    if (!std::exchange(m_stRankRecoder.tried, true)) m_stRankRecoder.table = RankTable::Load();
}

void CUser::ReleaseRankTable() {
    // Forgets the attempt along with the table, so the next user constructed loads it again.
    m_stRankRecoder = {};
}

bool CUser::Initialize(const GAME_PLAYER_INFO& info) {
    m_info = info;
    // The incoming name may fill the whole array, and later reads treat it as terminated text.
    m_info.nickName[kNickNameSize - 1] = '\0';
    return true;
}

bool CUser::IsLocalUser() const {
    const auto* manager = FindGameModule<IUserManager>();
    if (!manager) return false;
    LOCAL_PLAYER_INFO local;
    manager->GetLocalUserInfo(local);
    return local.uin == m_info.uin;
}

bool CUser::GetNickName(char* buffer, size_t size) const {
    if (!buffer || size == 0) return false;
    common::SetFieldText({buffer, size}, m_info.nickName);
    platform::Log(platform::LogLevel::Verbose, "DaDuviDAV-User",
                  common::Format("GetNickName:%s,  PlayerDetailNick:%s", buffer, m_info.nickName));
    return true;
}

void CUser::SetNickName(const char* name) {
    common::SetFieldText(m_info.nickName, BoundedText(name, kNickNameSize));
}

void CUser::SetUserCustomNickName(const char* name) {
    m_customNickName = BoundedText(name, kMaxCustomTextLength);
}

bool CUser::GetCustomFace(char* buffer, int size) const {
    if (m_customFace.empty() || !buffer || size <= 0) return false;
    common::SetFieldText({buffer, static_cast<size_t>(size)}, m_customFace);
    return true;
}

void CUser::SetCustomFace(const char* face) {
    m_customFace = BoundedText(face, kMaxCustomTextLength);
}

void CUser::SetViewSeat(int16_t seat) {
    m_viewSeat = seat;
    auto* manager = FindGameModule<IUserManager>();
    // The manager's entry for this seat is kept equal to the user's own; without a manager or an
    // entry only the user's changes.
    if (int32_t* entry = manager ? manager->GetUserViewSetPtrBySeat(m_info.seatId) : nullptr) *entry = seat;
}

bool CUser::GetTeam(enmPlayerTeam& team) const {
    // Written even when the answer is false.
    team = m_team;
    return IsPlayer();
}

int64_t CUser::GetBean() const {
    common::ByteReader reserve(m_info.reserve, common::ByteOrder::Little);
    // For an administrator the number starts one byte later in the reserve.
    reserve.Skip(TPlayerDetail::kReserveBeanOffset + (m_info.identity & kIdentityAdministrator ? 1 : 0));
    return reserve.I64();
}

void CUser::GetLevelName(std::string& name) const {
    // Without a table `name` keeps its old value; an empty table makes it empty.
    if (m_stRankRecoder.table) name = m_stRankRecoder.table->NameFor(m_info.points);
}

void ReleaseUser::operator()(IUser* user) const {
    ReleaseThroughFactory(IUser::kModuleId, user);
}

UserPtr CreateUser(const GAME_PLAYER_INFO& info) {
    UserPtr user(static_cast<IUser*>(CreateThroughFactory(IUser::kModuleId)));
    if (user) user->Initialize(info);
    return user;
}

}  // namespace LxGame
