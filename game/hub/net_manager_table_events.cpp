// What the hub hears of the table: its messages, the course of the game, and who comes and goes.
#include <algorithm>
#include <cstring>

#include "common/byte_reader.h"
#include "game/hub/net_manager.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/round/messages/requests.h"
#include "game/settings/user_default.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr size_t kShortestOtherMessage = 9;

void RememberPlayer(ViewChair view, const LxGame::IUser& player) {
    LxGame::GAME_PLAYER_INFO info;
    player.GetUserInfo(info);
    VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    settings.setPlayerOnlineUIN(view, info.uin);
    settings.setPlayerOnlineGender(view, info.gender == 'M');
    // The name may fill its array without a terminating zero, so strnlen stops at the array's
    // size.
    settings.setPlayerOnlineNick(view, {info.nickName, strnlen(info.nickName, sizeof info.nickName)});
}

}  // namespace

// m_table gets each message first, and the game listeners hear just those it does not take. Bytes
// that do not parse as a message are dropped.
void VADNetManager::OnGameMsg(LxGame::MsgBytes bytes) {
    const std::optional<GameMessage> message = GameMessage::From(bytes);
    if (!message || m_table.TakeMessage(*message)) return;
    m_gameListeners.Notify(&IGameMessageListener::OnGameMessage, *message);
}

void VADNetManager::OnGameSDKEvent(LxGame::MsgBytes bytes) {
    LxGame::TCMD_HEADER header;
    if (const auto message = GameMessage::From(bytes)) {
        m_sdkListeners.Notify(&ISDKEvtListener::OnSDKEvent, *message);
    } else if (common::ByteReader(bytes).ReadRecord(header)) {
        OnErrorMsg(header, "VADNetManager::OnGameSDKEvent", 1);
    }
}

// What a short command lacks reads as zero.
void VADNetManager::OnOtherMsg(LxGame::MsgBytes bytes) {
    if (bytes.size() < kShortestOtherMessage) return;
    GAME_CMD_DATA command;
    // Bounded on both sides: a 9-byte message fills the first 9 bytes of the record, and whatever
    // a longer one has beyond the record is ignored.
    std::memcpy(&command, bytes.data(), std::min(bytes.size(), sizeof command));
    m_otherListeners.Notify(&IOtherMsgListener::OnOtherMessage, command);
}

// The acknowledgement goes out after the listeners have been called.
void VADNetManager::OnNotifyBaseInfo(LxGame::MsgBytes /*message*/) {
    FireEvt(&IEvtBaseInfo::OnNotifyBaseInfo);
    SendGameMsg(Encode(TCMD_COMM_CS_BASEINFO_ACK{}));
}

void VADNetManager::OnGameEnd(LxGame::MsgBytes message) {
    LxGame::TCMD_NOTIFY_GAME_END notice;
    // The listeners get the address of a local record, valid during the event alone, so they have
    // to copy what they keep. A message too short for the record fires nothing.
    if (common::ByteReader(message).ReadRecord(notice)) FireEvt(&IEvtGameProcess::OnLogicGameEnd, &notice);
}

void VADNetManager::OnUserEnter(uint32_t uin, bool isPlayer) {
    // Onlookers get no seat, no queries and no event.
    const LxGame::IUser* player = isPlayer ? m_userManager->GetPlayerByUin(uin) : nullptr;
    if (!player) return;
    const auto chair = static_cast<Chair>(player->GetSeatID());
    // The seat is entered before ViewOf is asked for the view under which the player is
    // remembered. The event comes last, so its listeners find both the seat and the settings
    // filled.
    m_seats.AddPlayerInfo(uin, player->GetPlayerId(), chair);
    RequestMoneyByUserID(uin);
    RequestUserDetails(uin);
    RequestVipInfoByUserID(uin);
    RememberPlayer(m_seats.ViewOf(chair), *player);
    FireEvt(&IEvtUserMgr::OnUserEnter, chair);
}

void VADNetManager::OnUserExit(uint32_t uin) {
    if (!m_userManager->GetPlayerByUin(uin)) return;
    // The screen is told while m_seats still holds the player, so it can look up the seat that is
    // about to be cleared.
    UI().UserExit(uin);
    m_seats.ClearPlayerInfoByUIN(uin);
}

void VADNetManager::OnPlayerReady(uint32_t uin) {
    // When the local player is ready, what the last hand left on the table is cleared before
    // listeners hear of it. Another player's readiness leaves the table alone.
    if (uin == m_seats.LocalSeat().uin) ClearGame();
    if (const LxGame::IUser* user = m_userManager->GetUserByUin(uin)) {
        FireEvt(&IEvtUserMgr::OnPlayerReady, static_cast<Chair>(user->GetSeatID()));
    }
}

// Called by the hall and by RequestTrustee, which may run without a user manager, hence the null
// test. The screen is given the view seat and the card controller the chair; any status but 0
// means on.
void VADNetManager::OnChangeTrustee(int8_t chair, int32_t status) {
    const LxGame::IUser* player = m_userManager ? m_userManager->GetPlayerByChair(chair) : nullptr;
    if (!player || !m_userManager->GetLocalUser()) return;
    UI().ShowTrusteeRet(static_cast<ViewChair>(player->GetViewSeat()), status != 0);
    m_giveCard.OnChangeTrustee(static_cast<Chair>(chair), status != 0);
}

void VADNetManager::ClearGame() {
    m_table.ClearGame();
    m_other.ClearUI();
}

}  // namespace KT4PDDZ_NAMESPACE
