#include "hall/core/table/game/game_start_up_helper.h"

#include <algorithm>
#include <optional>

#include "common/bytes.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_logger.h"
#include "hall/core/table/game/game_proxy.h"
#include "hall/core/table/game/player_notices.h"
#include "hall/core/table/players/table_player_manager.h"

namespace LxGame {
namespace {

constexpr int32_t kNothingHidden = 0;

bool HasProxy() {
    return FindHallModule<IGameProxy>() != nullptr;
}

template <class Visit>
void ForEachPlayer(Visit visit) {
    ITablePlayerManager* players = GetTablePlayerManager();
    for (int i = 0; players && i < players->GetPlayerNum(); ++i) visit(*players->GetPlayerAt(i));
}

void SendShowInfoToGame() {
    if (!HasProxy()) return;
    SendRecordToGame(GameCommand::ShowInfo, kNothingHidden);
    if (const IVistroPlayerInfo* self = GetSelfVistroInfo()) {
        GetNoxLoggerInstance()->OutputTraceLog("SendShowInfoToGame to Game Uin is %u, HideProperty is %d",
                                               self->GetUIN(), kNothingHidden);
    } else {
        GetNoxLoggerInstance()->OutputTraceLog("SendShowInfoToGame to Game ,pUser == NULL, HideProperty is %d",
                                               kNothingHidden);
    }
}

std::optional<tagMyDetailInfo> BuildSelfDetail(const IVistroPlayerInfo& self, const ILumoLoginInfo& login) {
    tagMyDetailInfo detail{.uin = self.GetUIN(),
                           .gender = self.GetGender(),
                           .age = self.GetAge(),
                           .faceId = self.GetAmendedFaceID(),
                           .identity = self.GetIdentity() | kIdentityGameForm};
    common::SetFieldText(detail.nickName, self.GetNickName());

    const ILumoLoginInfo::SessionKey key = login.GetCryptKey();
    static_assert(sizeof key <= sizeof detail.sessionKey);
    detail.sessionKeyLength = key.size();
    std::ranges::copy(key, detail.sessionKey);

    const std::vector<uint8_t> signature = login.GetSignature();
    if (signature.size() > sizeof detail.signature) return std::nullopt;
    detail.signatureLength = static_cast<uint16_t>(signature.size());
    std::ranges::copy(signature, detail.signature);
    return detail;
}

// The own record goes first.
void SendAllDanInfoToGame() {
    const auto send = [](const IVistroPlayerInfo& player) {
        SendDanInfoToGame(player.GetUIN(), player.GetPlayerDetail().reserve.dan);
    };
    if (const IVistroPlayerInfo* self = GetSelfVistroInfo()) send(*self);
    ForEachPlayer([&](const IVistroPlayerInfo& player) {
        if (!IsLocalPlayer(player)) send(player);
    });
}

}  // namespace

bool CGameStartUpHelper::Initialize() {
    return HasProxy();
}

bool CGameStartUpHelper::SendInitDataToGameInOneStep(int16_t tableId, uint8_t seat) {
    if (!SendGamePositionInfoToGame()) return false;
    SendRecordToGame(GameCommand::RoomType, RoomTypeData{});
    if (!SendSelfSignatureToGame()) return false;
    SendShowInfoToGame();
    if (!SendSelfSeatInfoToGame(seat) || !SendSelfDetailInfoToGame() || !SendUserListToGame(tableId)) return false;
    SendAllDanInfoToGame();
    return true;
}

bool CGameStartUpHelper::SendSelfSeatInfoToGame(uint8_t seat) {
    if (const auto* login = FindHallModule<ILumoLoginInfo>()) {
        SendRecordToGame(GameCommand::LocalSeat, LocalSeatData{.uin = login->GetUIN(), .seat = seat});
        GetNoxLoggerInstance()->OutputTraceLog("SendSelfSeatInfoToGame %u", login->GetUIN());
    }
    return true;
}

bool CGameStartUpHelper::SendSelfDetailInfoToGame() {
    if (!HasProxy()) return true;
    const IVistroPlayerInfo* self = GetSelfVistroInfo();
    const auto* login = FindHallModule<ILumoLoginInfo>();
    const std::optional<tagMyDetailInfo> detail = self && login ? BuildSelfDetail(*self, *login) : std::nullopt;
    if (!detail) return false;
    GetNoxLoggerInstance()->OutputTraceLog("SendSelfDetailInfoToGame The Uin is %u", detail->uin);
    SendRecordToGame(GameCommand::MyDetail, *detail);
    return true;
}

// Every record goes out, whichever table it names.
bool CGameStartUpHelper::SendUserListToGame(int16_t /*tableId*/) {
    ForEachPlayer([](const IVistroPlayerInfo& player) {
        TPlayerDetail detail;
        player.GetGamePlayerDetail(detail);
        SendRecordToGame(GameCommand::PlayerEnter, detail);
    });
    return true;
}

}  // namespace LxGame
