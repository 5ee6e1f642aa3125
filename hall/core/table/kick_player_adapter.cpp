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

std::string GetErrorMessage(RoomTextId reason) {
    return std::string(common::CutUtf8ToBytes(GetNoxHallString(reason), kMaxReasonLength));
}

void ShowInHall(eumCALLGAMEUICMD command, const std::string& text) {
    CallGameUICmd(command, text);
    GetNoxLoggerInstance()->OutputTraceLog("%s", text.c_str());
}

void OpenVipDialog(const std::string& text) {
    ShowInHall(eumCALLGAMEUICMD::KickNeedsVip, text);
}

// The game has no such dialog.
void OpenModelessVipDialog() {
    GetNoxLoggerInstance()->OutputTraceLog("OpenModelessVipDialog");
}

void ShowErrorMessage(const std::string& text) {
    ShowInHall(eumCALLGAMEUICMD::KickError, text);
}

void ShowErrorMessage(RoomTextId reason) {
    if (reason == kTextKickNeedsVip) return OpenVipDialog(GetErrorMessage(reason));
    ShowErrorMessage(GetErrorMessage(reason));
}

void ShowErrorMessageToGame(const std::string& text) {
    TellGame(GameCommand::ShowText, kShowTextNotice, text.c_str());
}

void ShowErrorMessageToGame(RoomTextId reason) {
    if (reason == kTextKickNeedsVip) return OpenModelessVipDialog();
    ShowErrorMessageToGame(GetErrorMessage(reason));
}

}  // namespace

void CKickPlayerAdapterImp::Unitialize() {
    if (auto* handler = FindMainSvrHandler<IKickPlayerProtocolHandler>()) {
        handler->RemoveListener<IKickPlayerProtocolHandlerEvent>(this);
    }
    ClearResource();
}

void CKickPlayerAdapterImp::RequestKickFromRoom(uint32_t targetUin) {
    const KickVerdict verdict = IsCanSendKickMessage(targetUin);
    if (verdict.allowed) {
        SendKickMessage(targetUin);
    } else if (verdict.reason) {
        ShowErrorMessage(*verdict.reason);
    }
}

void CKickPlayerAdapterImp::RequestKickFromGame(uint32_t targetUin) {
    const KickVerdict verdict = IsCanSendKickMessage(targetUin);
    if (verdict.allowed) {
        AddKickList(targetUin);
        SendKickMessage(targetUin);
    } else if (verdict.reason) {
        ShowErrorMessageToGame(*verdict.reason);
    }
}

// Only for a kick that was allowed, so both records exist.
void CKickPlayerAdapterImp::SendKickMessage(uint32_t targetUin) {
    const auto* mixData = FindHallModule<IMixDataManager>();
    if (!mixData) return;
    const IVistroPlayerInfo& self = *GetSelfVistroInfo();
    SendKickPlayerRequestToServer(self.GetPlayerID(), {.uin = self.GetUIN(),
                                                       .tick = SystemAPI().GetCurrentTime(),
                                                       .targetId = TryGetUserByUIN(targetUin)->GetPlayerID(),
                                                       .realRoomId = mixData->GetRealRoomID()});
}

void CKickPlayerAdapterImp::SendKickPlayerRequestToServer(int16_t ownPlayerId,
                                                          const tagRequestKickPlayerParam& request) {
    auto* handler = FindMainSvrHandler<IKickPlayerProtocolHandler>();
    if (!handler) return;
    handler->AddListener<IKickPlayerProtocolHandlerEvent>(this);
    handler->SendKickPlayerMessage(ownPlayerId, request);
}

void CKickPlayerAdapterImp::OnKickPlayerResult(const tagResponseKickPlayerParam& answer) {
    const IVistroPlayerInfo* target = TryGetUserByPlayerID(answer.targetId);
    if (!target) return;
    const bool fromGame = RemoveKickList(target->GetUIN());
    if (answer.result == 0) return;

    const auto show = [fromGame](const auto& error) {
        fromGame ? ShowErrorMessageToGame(error) : ShowErrorMessage(error);
    };
    if (!answer.errorText.empty()) {
        show(ServerTextToUtf8(answer.errorText));
    } else if (answer.result == kResultNeedsVip) {
        show(kTextKickNeedsVip);
    } else if (answer.result == kResultRefused) {
        show(kTextKickRefusedByServer);
    }
}

bool CKickPlayerAdapterImp::RemoveKickList(uint32_t targetUin) {
    const auto entry = std::ranges::find(m_kickList, targetUin);
    if (entry == m_kickList.end()) return false;
    m_kickList.erase(entry);
    return true;
}

IKickPlayerAdapter* GetKickPlayerAdapterInstance() {
    // Never destroyed: exit() may come on another thread while the main thread still uses it.
    static auto* const instance = new CKickPlayerAdapterImp;
    return instance;
}

}  // namespace LxGame
