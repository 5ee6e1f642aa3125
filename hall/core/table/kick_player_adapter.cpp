#include "hall/core/table/kick_player_adapter.h"

#include <algorithm>
#include <optional>

#include "common/utf8.h"
#include "hall/api/hall_strings.h"
#include "hall/api/mix_data_manager.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/api/system_api.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/room_texts.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

constexpr int16_t kResultRefused = 28;
constexpr int16_t kResultNeedsVip = 30;
constexpr size_t kMaxReasonLength = 63;

enum class KickOrigin { Room, Game };

struct KickVerdict {
    bool allowed = false;
    std::optional<RoomTextId> reason{};  // some refusals are silent
};

KickVerdict Refuse(RoomTextId reason) {
    return {.reason = reason};
}

IVistroPlayerInfo* TryGetUserByUIN(uint32_t uin) {
    ITablePlayerManager* players = GetTablePlayerManager();
    return players ? players->GetPlayerByUIN(uin) : nullptr;
}

IVistroPlayerInfo* TryGetUserByPlayerID(int16_t playerId) {
    ITablePlayerManager* players = GetTablePlayerManager();
    return players ? players->GetPlayer(playerId) : nullptr;
}

// An administrator may kick at any table; others only at their own, and a seated player only as a VIP.
KickVerdict IsCanSendKickMessage(uint32_t targetUin) {
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    const IVistroPlayerInfo* target = TryGetUserByUIN(targetUin);
    if (!self || !target) return {};
    if (target->IsAdministrator()) return Refuse(kTextKickTargetIsAdministrator);

    const bool ordinary = !self->IsAdministrator();
    if (ordinary && self->IsLookingOn()) return Refuse(kTextKickWhileLookingOn);
    if (ordinary && (self->GetTableID() < 0 || self->GetTableID() != target->GetTableID())) return {};
    if (target == self) return Refuse(kTextKickTargetIsSelf);
    if (ordinary && !target->IsLookingOn()) {
        if (!self->IsVip()) return Refuse(kTextKickNeedsVip);
        if (target->IsVip() && target->VipLevel() > self->VipLevel()) return Refuse(kTextKickTargetOutranks);
    }
    if (target->GetStatus() == enmUserStatus::Playing) return Refuse(kTextKickTargetIsPlaying);
    return {.allowed = true};
}

void ShowInHall(eumCALLGAMEUICMD command, const std::string& text) {
    CallGameUICmd(command, text);
    GetNoxLoggerInstance()->OutputTraceLog("%s", text.c_str());
}

void ShowErrorText(KickOrigin origin, const std::string& text) {
    if (origin == KickOrigin::Game) {
        TellGame(GameCommand::ShowText, kShowTextNotice, text.c_str());
    } else {
        ShowInHall(eumCALLGAMEUICMD::KickError, text);
    }
}

void ShowErrorMessage(KickOrigin origin, std::optional<RoomTextId> reason) {
    if (!reason) return;
    const std::string text(common::CutUtf8ToBytes(GetNoxHallString(*reason), kMaxReasonLength));
    if (*reason != kTextKickNeedsVip) {
        ShowErrorText(origin, text);
    } else if (origin == KickOrigin::Room) {
        ShowInHall(eumCALLGAMEUICMD::KickNeedsVip, text);
    } else {
        GetNoxLoggerInstance()->OutputTraceLog("OpenModelessVipDialog");  // the game has no such dialog
    }
}

}  // namespace

void CKickPlayerAdapterImp::Unitialize() {
    if (auto* handler = FindMainSvrHandler<IKickPlayerProtocolHandler>()) {
        handler->RemoveListener<IKickPlayerProtocolHandlerEvent>(this);
    }
    m_kickList.clear();
}

void CKickPlayerAdapterImp::RequestKickFromRoom(uint32_t targetUin) {
    const KickVerdict verdict = IsCanSendKickMessage(targetUin);
    if (!verdict.allowed) return ShowErrorMessage(KickOrigin::Room, verdict.reason);
    SendKickMessage(targetUin);
}

void CKickPlayerAdapterImp::RequestKickFromGame(uint32_t targetUin) {
    const KickVerdict verdict = IsCanSendKickMessage(targetUin);
    if (!verdict.allowed) return ShowErrorMessage(KickOrigin::Game, verdict.reason);
    m_kickList.push_back(targetUin);
    SendKickMessage(targetUin);
}

// Only for a kick that was allowed, so both records exist.
void CKickPlayerAdapterImp::SendKickMessage(uint32_t targetUin) {
    const auto* mixData = FindHallModule<IMixDataManager>();
    auto* handler = FindMainSvrHandler<IKickPlayerProtocolHandler>();
    if (!mixData || !handler) return;
    const IVistroPlayerInfo& self = *GetSelfVistroInfo();
    handler->AddListener<IKickPlayerProtocolHandlerEvent>(this);
    handler->SendKickPlayerMessage(self.GetPlayerID(), {.uin = self.GetUIN(),
                                                        .tick = SystemAPI().GetCurrentTime(),
                                                        .targetId = TryGetUserByUIN(targetUin)->GetPlayerID(),
                                                        .realRoomId = mixData->GetRealRoomID()});
}

void CKickPlayerAdapterImp::OnKickPlayerResult(const tagResponseKickPlayerParam& answer) {
    const IVistroPlayerInfo* target = TryGetUserByPlayerID(answer.targetId);
    if (!target) return;
    const KickOrigin origin = RemoveKickList(target->GetUIN()) ? KickOrigin::Game : KickOrigin::Room;
    if (answer.result == 0) return;
    if (!answer.errorText.empty()) {
        ShowErrorText(origin, ServerTextToUtf8(answer.errorText));
    } else if (answer.result == kResultNeedsVip) {
        ShowErrorMessage(origin, kTextKickNeedsVip);
    } else if (answer.result == kResultRefused) {
        ShowErrorMessage(origin, kTextKickRefusedByServer);
    }
}

bool CKickPlayerAdapterImp::RemoveKickList(uint32_t targetUin) {
    const auto entry = std::ranges::find(m_kickList, targetUin);
    if (entry == m_kickList.end()) return false;
    m_kickList.erase(entry);
    return true;
}

IKickPlayerAdapter* GetKickPlayerAdapterInstance() {
    static CKickPlayerAdapterImp instance;
    return &instance;
}

}  // namespace LxGame
