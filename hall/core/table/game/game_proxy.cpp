#include "hall/core/table/game/game_proxy.h"

#include <string_view>

#include "common/bytes.h"
#include "hall/api/nox_logger.h"

namespace LxGame {
namespace {

// Leaves room for a terminator and the mark.
constexpr size_t kMaxCommandText = tagCmdMessageToGame::kDataCapacity - 2;
constexpr unsigned long kMaxItemRequestLength = 1207;

void SetText(tagCmdMessageToGame& block, const char* text, bool marked) {
    if (!text) return;
    block.SetBytes(common::AsBytes(std::string_view(text).substr(0, kMaxCommandText)));
    if (marked) block.data[tagCmdMessageToGame::kDataCapacity - 1] = '1';
}

// False for a command that cannot be built from a text and a number.
bool FillData(tagCmdMessageToGame& block, const char* text, intptr_t extra) {
    using enum GameCommand;
    switch (block.command) {
        case PlayerExit:
            if (extra != 0) block.SetData(*reinterpret_cast<const KickData*>(extra));
            return true;
        case PlayerOffline:
        case PlayerReplay:
        case LobbyNotice:
        case LocalKicked:
        case Canceled:
        case PlayerReady: return true;
        case Text:
        case RoomLeft:
        case ShowText: SetText(block, text, extra == IGameProxy::kMarkText); return true;
        case KickedByUser:
        case UpdateRelation: block.SetData(static_cast<int32_t>(extra)); return true;
        case KickedByServer: block.SetData(static_cast<int16_t>(extra)); return true;
        default: return false;
    }
}

bool PreDispatchItemMessage(long code, long length) {
    return code != kGameRequestItem || static_cast<unsigned long>(length) <= kMaxItemRequestLength;
}

}  // namespace

void CGameProxyImp::SendGameMessageToGame(long length, const unsigned char* message) {
    if (m_game) m_game->OnGameMsg(length, message);
}

void CGameProxyImp::SendChatMessageToGame(long length, const unsigned char* message) {
    if (m_game) m_game->OnChatMsg(length, message);
}

void CGameProxyImp::SendCmdMessageToGame(const tagCmdMessageToGame& block) {
    const auto command = static_cast<long>(block.command);
    constexpr long kLength = sizeof block;
    GetNoxLoggerInstance()->OutputTraceLog("Cmd = %ld, len = %ld", command, kLength);
    if (m_game) m_game->OnOtherMsg(command, kLength, block.Bytes());
}

void CGameProxyImp::SendItemMessageToGame(uint32_t value, long length, const unsigned char* data) {
    tagCmdMessageToGame block{.command = GameCommand::ItemMessage, .value = value};
    if (data && length > 0) block.SetBytes({data, static_cast<size_t>(length)});
    SendCmdMessageToGame(block);
}

bool CGameProxyImp::SendCmdMessageToGameHelper(GameCommand command, uint32_t value, const char* text, intptr_t extra) {
    tagCmdMessageToGame block{.command = command, .value = value};
    if (!FillData(block, text, extra)) return false;
    SendCmdMessageToGame(block);
    return true;
}

int CGameProxyImp::SendGameMsg(long length, const unsigned char* message) {
    FireEvent(&IGameProxyEvent::OnSendGameMessageToServer, length, message);
    return 0;
}

int CGameProxyImp::SendChatMsg(long length, const unsigned char* message) {
    FireEvent(&IGameProxyEvent::OnSendChatMessageToServer, length, message);
    return 0;
}

int CGameProxyImp::SendOtherMsg(long code, long length, const unsigned char* data) {
    if (PreDispatchItemMessage(code, length)) {
        FireEvent(&IGameProxyEvent::OnSendOtherMessageToServer, code, length, data);
    }
    return 0;
}

void TellGame(const tagCmdMessageToGame& block) {
    if (auto* proxy = FindHallModule<IGameProxy>()) proxy->SendCmdMessageToGame(block);
}

void TellGame(GameCommand command, uint32_t value, const char* text, intptr_t extra) {
    if (auto* proxy = FindHallModule<IGameProxy>()) proxy->SendCmdMessageToGameHelper(command, value, text, extra);
}

}  // namespace LxGame
