#include "hall/core/room/events/call_player_message_dispatcher.h"

#include <algorithm>
#include <optional>

#include "common/utf8.h"
#include "hall/api/hall_strings.h"
#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_hall.h"
#include "hall/api/nox_logger.h"
#include "hall/core/proxy/game_hall_protocol_manager.h"
#include "hall/core/proxy/handlers/money_queries.h"
#include "hall/core/room/main_svr_protocol_manager.h"
#include "hall/core/room/room_texts.h"
#include "hall/core/table/game/game_proxy.h"

namespace LxGame {
namespace {

constexpr char kRecordSeparator = '\x1e';
constexpr size_t kMaxControlFields = 12;
constexpr size_t kMaxMultiLoginLength = 259;

// A text cut at its first separator. Without one there is no body.
struct NamedText {
    std::string_view name;
    std::optional<std::string_view> body{};
};

NamedText SplitName(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    if (at == std::string_view::npos) return {.name = text};
    return {.name = text.substr(0, at), .body = text.substr(at + 1)};
}

// Exactly `count` fields; those that the body lacks are empty.
std::vector<std::string> BodyFields(std::string_view body, size_t count) {
    std::vector<std::string> fields = SplitFields(body, kRecordSeparator, count);
    fields.resize(count);
    return fields;
}

bool IsRoomMessage(std::string_view control) {
    return std::ranges::any_of(SplitFields(control, ';', kMaxControlFields),
                               [](const std::string& field) { return field.starts_with("R:"); });
}

void RequestOwnBalance() {
    auto* proxy = FindHallModule<IGameHallProtocolManager>();
    const auto* login = FindHallModule<ILumoLoginInfo>();
    if (!proxy || !login) return;
    const MoneyKind money = MoneyKindOf(GetNoxHallInstance()->GetGameParam());
    if (money == MoneyKind::JoyalBean) {
        IProtocolHandler* handler = proxy->GetProtocolHandler(ProxyHandlerKind::JoyalBean);
        if (handler) static_cast<IQueryJoyalBeanProtocolHandler*>(handler)->RequestJoyalBean(login->GetUIN());
    } else if (money == MoneyKind::EcSystem) {
        IProtocolHandler* handler = proxy->GetProtocolHandler(ProxyHandlerKind::NewEcSys);
        if (handler) static_cast<IQueryNewEcSysProtocolHandler*>(handler)->RequestNewEcSys(login->GetUIN());
    }
}

void OnRoomMessage(std::string_view body) {
    GetNoxLoggerInstance()->OutputTraceLog("no support room message from call player");
    const std::string text = ServerTextToUtf8(SplitName(body, kRecordSeparator).name);
    TellGame(GameCommand::ShowText, kShowTextNotice, text.c_str(), body.empty() ? 0 : IGameProxy::kMarkText);
}

// The body: the text, then two fields that are filled when the player's balance has changed with it.
void OnShutUp(std::string_view body) {
    GetNoxLoggerInstance()->OutputTraceLog("Call Player : SHUTUP");
    const std::vector<std::string> fields = BodyFields(body, 3);
    CallGameUICmd(eumCALLGAMEUICMD::Muted, ServerTextToUtf8(fields[0]));
    GetNoxLoggerInstance()->OutputTraceLog("%s", fields[0].c_str());
    if (!fields[1].empty() && !fields[2].empty()) RequestOwnBalance();
}

void OnMultiLogin(std::string_view) {
    GetNoxLoggerInstance()->OutputTraceLog("Call Player : MULTILOGIN");
    const std::string text(common::CutUtf8ToBytes(GetNoxHallString(kTextLoggedInElsewhere), kMaxMultiLoginLength));
    CallGameUICmd(eumCALLGAMEUICMD::MultiLogin, text);
    GetNoxLoggerInstance()->OutputTraceLog("%s", text.c_str());
    if (auto* mainServer = FindHallModule<IMainSvrProtocolManager>()) mainServer->LeaveRoom(true);
}

// The body: a number, the text, then the two fields of a link that this hall does not show.
void OnBeKicked(std::string_view body) {
    if (body.empty()) return;
    const std::vector<std::string> fields = BodyFields(body, 4);
    const std::string& text = fields[1];
    const bool hasLink = !fields[2].empty() && !fields[3].empty();
    if (auto* mainServer = FindHallModule<IMainSvrProtocolManager>()) mainServer->LeaveTable(true);
    CallGameUICmd(eumCALLGAMEUICMD::Kicked, ServerTextToUtf8(text));
    GetNoxLoggerInstance()->OutputTraceLog("%s", hasLink ? "Show Message Box wit url Be Kicked." : text.c_str());
}

void OnCreateRole(std::string_view) {
    GetNoxLoggerInstance()->OutputTraceLog("Call Player : CreateRole");
    GetNoxLoggerInstance()->OutputTraceLog("no support call player oncreaterole.");
}

void OnCreateEmbedWebDialog(std::string_view) {
    GetNoxLoggerInstance()->OutputTraceLog("Call Player : CreateEmbedWebDialog");
    GetNoxLoggerInstance()->OutputTraceLog("no support call player OnCreateEmbedWebDialog");
}

struct SystemAction {
    std::string_view name;
    void (*run)(std::string_view body);
    bool alsoInRoomMessage = false;
};

constexpr SystemAction kSystemActions[] = {
    {.name = "SHUTUP", .run = OnShutUp, .alsoInRoomMessage = true},
    {.name = "MULTILOGIN", .run = OnMultiLogin},
    {.name = "BEKICK", .run = OnBeKicked},
    {.name = "CREATEROLE", .run = OnCreateRole},
    {.name = "EMBEDWEBDIALOG", .run = OnCreateEmbedWebDialog},
};

void ProcessCallPlayerFromSystem(const std::string& message, const std::string& control) {
    GetNoxLoggerInstance()->OutputTraceLog("ProcessCallPlayerFromSystem message : %s, ctrlinfo : %s", message.c_str(),
                                           control.c_str());
    const auto [name, body] = SplitName(message, kRecordSeparator);
    const auto action = std::ranges::find(kSystemActions, name, &SystemAction::name);
    const bool known = action != std::end(kSystemActions);
    if (body && IsRoomMessage(control)) {
        OnRoomMessage(*body);
        if (known && action->alsoInRoomMessage) action->run(*body);
    } else if (body && known) {
        action->run(*body);
    } else {
        GetNoxLoggerInstance()->OutputErrLog("Unacceptable system callplayer string");
    }
}

void OnP2PCallMessage(uint32_t /*caller*/, std::string_view /*payload*/) {
    GetNoxLoggerInstance()->OutputTraceLog("no Call player P2PCall.");
}

void ProcessCallPlayerFromUser(uint32_t caller, std::string_view text) {
    INoxLogger& log = *GetNoxLoggerInstance();
    const NamedText peerCall = SplitName(text, kRecordSeparator);
    if (peerCall.body && peerCall.name == "EXC2C") return OnP2PCallMessage(caller, *peerCall.body);

    const NamedText command = SplitName(text, ':');
    if (!command.body) return;
    if (command.name == "TESTCONNECT") log.OutputErrLog("no support test connect now!!");
    if (command.name == "CALLONTABLE") log.OutputTraceLog("no support call on table now.");
}

}  // namespace

void CCallPlayerMessageDispatcherImp::NotifyCallPlayer(const tagNotifyCallPlayerParam& notice) {
    if (notice.caller == tagNotifyCallPlayerParam::kSystemCaller) {
        ProcessCallPlayerFromSystem(notice.message, notice.control);
    } else {
        ProcessCallPlayerFromUser(notice.caller, notice.message);
    }
}

}  // namespace LxGame
