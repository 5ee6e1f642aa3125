#include "hall/core/table/game/game_requests.h"

#include "common/byte_reader.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_game.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/protocol/seat_handlers.h"
#include "hall/core/table/kick_player_adapter.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

// As the first byte of an exit request: stand up, but stay in the room; or leave it, to enter it again at once.
constexpr unsigned char kStayInRoom = '0';
constexpr unsigned char kEnterAgain = '2';

void ProcessGameReady(IMainSvrProtocolManager& mainServer) {
    mainServer.RequesetGameReady();
}

void ProcessRequestChangeTable(IMainSvrProtocolManager& mainServer) {
    mainServer.RequestChangeTable();
}

// With no record of his own he has no seat to stand up from, but he may be entering the room again after a lost link:
// leaving ends that entry too, so that nothing of it seats him later.
void ProcessGameExit(IMainSvrProtocolManager& mainServer, unsigned char how) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    auto* standUp = mainServer.GetHandler<IStandUpProtocolHandler>();
    const auto* mixData = FindHallModule<IMixDataManager>();
    if (self && standUp && mixData && !self->IsLookingOn()) {
        standUp->StandUp(self->GetUIN(), mixData->GetSceneRoomID(), self->GetPlayerID(), enumStandUpMode::Normal);
    }
    if (how == kEnterAgain) {
        mainServer.LeaveRoomToEnterAgain();
    } else if (how != kStayInRoom) {
        mainServer.LeaveRoom(true);
    }
}

void ProcessKickPlayerFromGame(uint32_t uin) {
    GetKickPlayerAdapterInstance()->RequestKickFromGame(uin);
}

// This hall accepts these requests but has no service behind them.
void ProcessAddLumoFriend(uint32_t /*uin*/) {}
void ProcessChangeVistroFriend(uint32_t /*uin*/) {}
void ProcessChangeVistroBlackList(uint32_t /*uin*/) {}
void ProcessDismissGame(uint32_t /*uin*/) {}
void ProcessCloseChat(uint32_t /*uin*/) {}
void ProcessTestConnect(uint32_t /*uin*/) {}
void ProcessPresentItem(uint32_t /*uin*/) {}
void ProcessRequestUserRelation(uint32_t /*uin*/) {}
void ProcessKickPlayerFromServer(uint32_t /*uin*/) {}
void ProcessRequestCustomFace(uint32_t /*uin*/) {}
void ProcessRequestChangeTableInGame() {}
void ProcessShowExchangeDonnerDlg() {}
void ProcessReportStatistic() {}
void ProcessGameClientRequestForSomething() {}

constexpr struct {
    GameRequest code;
    void (*process)(uint32_t uin);
} kAccountRequests[] = {
    {kGameRequestAddFriend, ProcessAddLumoFriend},
    {kGameRequestChangeFriend, ProcessChangeVistroFriend},
    {kGameRequestChangeBlackList, ProcessChangeVistroBlackList},
    {kGameRequestKickPlayer, ProcessKickPlayerFromGame},
    {kGameRequestDismissGame, ProcessDismissGame},
    {kGameRequestCloseChat, ProcessCloseChat},
    {kGameRequestTestConnect, ProcessTestConnect},
    {kGameRequestPresentItem, ProcessPresentItem},
    {kGameRequestUserRelation, ProcessRequestUserRelation},
    {kGameRequestKickFromServer, ProcessKickPlayerFromServer},
    {kGameRequestCustomFace, ProcessRequestCustomFace},
};

void ProcessAccountRequest(long code, common::ByteView data) {
    common::ByteReader reader(data, common::ByteOrder::Little);
    const uint32_t uin = reader.U32();
    if (!reader.Ok()) return;
    for (const auto& request : kAccountRequests) {
        if (request.code == code) return request.process(uin);
    }
}

}  // namespace

void ProcessGameRequest(IMainSvrProtocolManager& mainServer, long code, common::ByteView data) {
    if (data.empty()) return;
    switch (code) {
        case kGameRequestReady: return ProcessGameReady(mainServer);
        case kGameRequestExit: return ProcessGameExit(mainServer, data.front());
        case kGameRequestChangeTable: return ProcessRequestChangeTable(mainServer);
        case kGameRequestChangeTableInGame:
            if (data.size() == 1) ProcessRequestChangeTableInGame();
            return;
        case kGameRequestExchangeDialog: return ProcessShowExchangeDonnerDlg();
        case kGameRequestReportStatistic: return ProcessReportStatistic();
        case kGameRequestSomething: return ProcessGameClientRequestForSomething();
        default: return ProcessAccountRequest(code, data);
    }
}

}  // namespace LxGame
