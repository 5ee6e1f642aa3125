// A player is kicked from a table: by the game, by the server or by another player.
#include "hall/api/hall_strings.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/core/room/events/player_events.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/room_texts.h"
#include "hall/core/table/game/game_proxy.h"

namespace LxGame {
namespace {

// The results of a kick by the server.
constexpr int16_t kKickedForTimeOut = 2;
constexpr int16_t kKickResultWithOwnText = 4;
// Server kicks with a result of 1000 or more take the game's path and carry their number to it;
// 999 and below are handled as kicks by the main server.
constexpr int16_t kFirstGameKickResult = 1000;

// Levels 1 to 6 are written into the kick text; level 0 and anything from 7 up fall back to a text
// without a level.
constexpr unsigned kHighestNamedVipLevel = 6;

// Taken before the game hears of the kick, since it may answer by leaving the room and so delete every record.
struct Victim {
    uint32_t uin;
    bool local;
    // Keeps the answer from before the kick, so later steps can still use it once the record has
    // been moved or deleted.
    bool onLocalTable;
};

// The first match wins: administrator, then onlooker, then VIP rank, then the plain text. A level
// 5 kicker gets the outranking text against a level 3 VIP, but the ordinary VIP text against
// another level 5 or a victim who is no VIP.
std::string KickedByPlayerText(const IVistroPlayerInfo& kicker, const IVistroPlayerInfo& victim) {
    if (kicker.IsAdministrator()) return GetNoxHallString(kTextKickedByAdministrator);

    const char* name = kicker.GetNickName();
    const unsigned level = kicker.VipLevel();
    const bool hasLevel = level >= 1 && level <= kHighestNamedVipLevel;
    const bool outranks = hasLevel && victim.IsVip() && level > victim.VipLevel();
    // An incognito kicker is still named, but his number is left out: these formats are not given
    // a UIN.
    if (kicker.IsIncog()) {
        if (victim.IsLookingOn()) return GetNoxHallStringByFormat(kTextOnlookerKickedByIncognito, name);
        if (outranks) return GetNoxHallStringByFormat(kTextKickedByHigherIncognitoVip, level, name, victim.VipLevel());
        if (hasLevel) return GetNoxHallStringByFormat(kTextKickedByIncognitoVip, level, name);
        return GetNoxHallStringByFormat(kTextKickedByIncognito, name);
    }

    const std::string uin = kicker.FormatUIN();
    if (victim.IsLookingOn()) return GetNoxHallStringByFormat(kTextOnlookerKicked, name, uin.c_str());
    if (outranks) return GetNoxHallStringByFormat(kTextKickedByHigherVip, level, name, uin.c_str(), victim.VipLevel());
    if (hasLevel) return GetNoxHallStringByFormat(kTextKickedByVip, level, name, uin.c_str());
    return GetNoxHallStringByFormat(kTextKickedByPlayer, name, uin.c_str());
}

// A reason sent with the event goes before the hall's own strings.
std::string KickedByServerText(const tagRoomEvent& event) {
    const std::string reason = event.DataAs<tagKickPlayerReason>().text;
    if (!reason.empty()) return reason;
    GetNoxLoggerInstance()->OutputTraceLog("kick reason use hall string");
    const int16_t result = event.KickResult();
    // Needs the strings for results 0 to 2 to have consecutive ids: result 1 gives
    // kTextKickedByServerFirst + 1. Results such as -1 or 3 end in the general text below.
    if (result >= 0 && result <= kKickedForTimeOut) return GetNoxHallString(kTextKickedByServerFirst + result);
    return GetNoxHallString(result == kKickResultWithOwnText ? kTextKickedByServerResultFour
                                                             : kTextKickedByServerOther);
}

void TellGameLocalPlayerKicked(uint32_t ownUin) {
    TellGame(GameCommand::LocalKicked, 0);
    TellGame(GameCommand::KickedByUser, ownUin);
}

// Looks the local record up again, as the game has already been told and may have had it deleted.
// Unlike Unseat, it sets Standing even for an offline player.
void LeaveTable() {
    GetNoxLoggerInstance()->OutputTraceLog("LeaveTable is called");
    if (IVistroPlayerInfo* self = GetSelfVistroInfo()) self->Place(kNoTable, kNoSeat, enmUserStatus::Standing);
}

void KickPlayerByGame(const Victim& victim, int16_t result) {
    if (victim.local || victim.onLocalTable) TellGame(GameCommand::KickedByServer, victim.uin, "", result);
}

void KickPlayerByMainServer(const Victim& victim, const tagRoomEvent& event) {
    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("KickPlayerByMainServer : Victim[UIN = %d] was kicked from Table[%d] Seat[%d]", victim.uin,
                       event.tableId, event.seat);
    if (!victim.local) {
        // For somebody else the kick is just an exit, and it matters to the game only at the local
        // table.
        if (victim.onLocalTable) TellGame(GameCommand::PlayerExit, victim.uin);
        return;
    }
    TellGameLocalPlayerKicked(victim.uin);
    if (event.KickResult() == kKickedForTimeOut) {
        TellGame(GameCommand::RoomLeft, 0);
        log.OutputTraceLog("kick user by main svr for time out");
    } else {
        // The temporary string lives until this call returns, so its pointer must not be used
        // later.
        TellGame(GameCommand::ShowText, kShowTextKickReason, KickedByServerText(event).c_str());
        log.OutputTraceLog("kick user by main svr not for time out");
    }
    LeaveTable();
}

void KickPlayerByPlayer(const Victim& victim, const IVistroPlayerInfo* kicker) {
    if (victim.local && kicker) {
        // Text and command are worked out before the game is told, because its answer may delete
        // the kicker's and the local player's records.
        const std::string text = KickedByPlayerText(*kicker, *GetSelfVistroInfo());
        const auto command = kicker->IsAdministrator() ? eumCALLGAMEUICMD::Message : eumCALLGAMEUICMD::Kicked;
        TellGameLocalPlayerKicked(victim.uin);
        CallGameUICmd(command, text);
        LeaveTable();
    } else if (!victim.local && victim.onLocalTable) {
        // The game gets the address of this local struct, which is valid only during the call. An
        // unknown kicker is passed as UIN 0.
        const KickData kick{.kickerUin = kicker ? kicker->GetUIN() : 0, .victimUin = victim.uin};
        TellGame(GameCommand::PlayerExit, victim.uin, "", reinterpret_cast<intptr_t>(&kick));
    }
}

void RemoveLocalPlayer(bool forTimeOut) {
    // Where LeaveTable has already run, this changes nothing more; after a kick by the game it is
    // what frees the seat.
    if (IVistroPlayerInfo* self = GetSelfVistroInfo()) Unseat(*self);
    if (forTimeOut) CallGameUICmd(eumCALLGAMEUICMD::KickedForTimeout, GetNoxHallString(kTextKickedForTimeOut));
    if (auto* mainServer = FindHallModule<IMainSvrProtocolManager>()) mainServer->LeaveTable(true);
}

}  // namespace

void ProcessUserBeKickedEvent(ITablePlayerManager& players, const tagRoomEvent& event) {
    INoxLogger& log = *GetNoxLoggerInstance();
    log.OutputTraceLog("ProcessUserBeKickedEvent : Victim[PlayerID = %d] was kicked from Table[%d] Seat[%d]",
                       event.playerId, event.tableId, event.seat);
    const IVistroPlayerInfo* record = FindActingPlayer(players, event);
    if (!record) return;
    // From here on the record is not touched again; the steps below work from this copy.
    const Victim victim{
        .uin = record->GetUIN(), .local = IsLocalPlayer(*record), .onLocalTable = IsOnLocalTable(*record)};
    log.OutputTraceLog("ProcessUserBeKickedEvent : Victim[UIN = %d] was kicked from Table[%d] Seat[%d]", victim.uin,
                       event.tableId, event.seat);

    // No kicker id means the server did it, and only then does the kick result choose the path.
    const bool byServer = event.KickerId() == kNoPlayerId;
    if (byServer) log.OutputTraceLog("KickPlayer shKickResultID is : %d", event.KickResult());
    if (!byServer) {
        KickPlayerByPlayer(victim, players.GetPlayer(event.KickerId()));
    } else if (event.KickResult() >= kFirstGameKickResult) {
        KickPlayerByGame(victim, event.KickResult());
    } else {
        KickPlayerByMainServer(victim, event);
    }

    // The local player keeps his record and is only unseated, while another player's record is
    // dropped, whichever table he was at.
    if (victim.local) {
        RemoveLocalPlayer(byServer && event.KickResult() == kKickedForTimeOut);
    } else {
        players.RemovePlayer(event.playerId);
    }
}

}  // namespace LxGame
