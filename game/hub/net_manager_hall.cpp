// The hub's requests to the hall facade, and what it makes of the answers.
#include <algorithm>
#include <string>
#include <string_view>

#include "game/hub/lobby/player_details.h"
#include "game/hub/lobby/room_table.h"
#include "game/hub/net_manager.h"
#include "game/hub/screens/ui_ctrl.h"
#include "game/settings/game_info_xml_parser.h"
#include "game/settings/user_default.h"
#include "hall/api/sdk_hall.h"
#include "hall/api/system_api.h"
#include "platform/engine/resources/image.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

constexpr int kSitDownRoomLost = 33;
// The account gives the gender as a number, whereas the player info at the table uses the letter
// 'M'.
constexpr char kAccountMale = 1;
constexpr char kAccountFemale = 2;

}  // namespace

// Progress and the proxy flag are reset before the hall is asked, so nothing left from an earlier
// attempt counts towards this one, and an answer that came during the call would not be wiped.
void VADNetManager::Login(const char* account, const char* password, unsigned flags) {
    m_login = {};
    m_proxyGivenUp = false;
    m_purchases.SetAccount(lobby::LocalUin());
    if (m_hall) m_hall->Login(account, password, flags);
}

void VADNetManager::LoginOut() {
    if (m_hall) m_hall->Logout();
}

void VADNetManager::CancelLogin() {
    if (m_hall) m_hall->CancelLogin();
}

void VADNetManager::SendVerifyCode(const char* code) {
    if (m_hall) m_hall->SendVerifyCode(code);
}

void VADNetManager::RefreshVerifyCode() {
    if (m_hall) m_hall->RefreshVerifyCode();
}

void VADNetManager::ReportStatisticInfo(tagStatisticInfo* info) {
    if (m_hall) m_hall->ReportStatisticInfo(info);
}

void VADNetManager::RequsetEnterGame(int sceneId) {
    if (m_hall) m_hall->EnterGame(static_cast<uint32_t>(sceneId));
}

// The goods index and the uin are all that the order needs from here; price, flag and count are
// ignored.
void VADNetManager::RequestBuy(int goodsIndex, float /*price*/, bool /*flag*/, unsigned /*count*/, uint32_t uin) {
    m_purchases.RequestOrder(goodsIndex, uin);
}

// Asks for the local player's background whatever uin is passed.
void VADNetManager::RequestUserBgDetails(uint32_t /*uin*/) {
    Query(LxGame::kQueryBackground, lobby::LocalUin());
}

void VADNetManager::ResFetchMissionStatus() {
    if (m_hall) m_hall->ResFetchMissionStatus();
}

void VADNetManager::ResSubmitMisson() {
    if (m_hall) m_hall->ResSubmitMisson();
}

void VADNetManager::Query(LxGame::UserQueryKind kind, uint32_t uin) {
    if (m_hall) m_hall->QueryHallUserDetail(kind, uin);
}

void VADNetManager::FireLogin(ENM_LOGIN_RESULT result, const LoginDetail& detail) {
    FireEvt(&IEvtLogin::OnLogin, result, detail);
}

// Called after each step that may be the last, since the answers can come in any order. It keeps
// no mark of its own that Complete was already fired.
void VADNetManager::checkLoginDone() {
    if (m_login.IsComplete()) FireLogin(ENM_LOGIN_RESULT::Complete);
}

void VADNetManager::AuthFailure(bool /*networkError*/, const char* text) {
    FireLogin(ENM_LOGIN_RESULT::Failed, {.text = text});
}

void VADNetManager::AuthVerifyCode(const LxGame::VerifyCodeData* data) {
    if (!data) return;
    if (!data->hasPicture) return FireLogin(ENM_LOGIN_RESULT::VerifyCodeText, {.text = ""});
    // A missing picture or a negative length becomes an empty span. Without the clamp, a length of
    // -1 would turn into the largest size_t.
    const auto length = static_cast<size_t>(data->picture ? std::max(data->length, 0) : 0);
    const engine::Ref<engine::Image> picture = engine::Image::FromBytes(std::span(data->picture, length));
    FireLogin(ENM_LOGIN_RESULT::VerifyCodePicture, {.picture = picture});
}

// A lost proxy link is asked for again at once, before the listeners hear of the loss. If that
// attempt fails, OnConnectFailed sets m_proxyGivenUp and there is no further attempt from here
// until ConnectProxyAgain is called.
void VADNetManager::OnConnDisconnect(LxGame::eumCONNTYPE link) {
    if (link == LxGame::eumCONNTYPE::Proxy) m_hall->ConnectToVarro(false);
    FireEvt(&IEvtUserMgr::OnConnDisconnect, link);
}

// When the room server takes the link and never answers, nothing else tells a player who waits between hands.
void VADNetManager::OnEndReconnecting(bool ok) {
    if (!ok) FireEvt(&IEvtUserMgr::OnConnectFailed);
}

// Does nothing unless the link was given up. The flag stays set here; OnProxyConnect clears it
// when the link stands, as does a new Login.
void VADNetManager::ConnectProxyAgain() {
    if (m_hall && m_proxyGivenUp) m_hall->ConnectToVarro(false);
}

// Listeners get the same event whichever link failed, but just the proxy's failure is remembered.
void VADNetManager::OnConnectFailed(LxGame::eumCONNTYPE link) {
    if (link == LxGame::eumCONNTYPE::Proxy) m_proxyGivenUp = true;
    FireEvt(&IEvtUserMgr::OnConnectFailed);
}

// A false value is ignored and leaves m_proxyGivenUp as it was. The background is queried on each
// successful connection, later reconnections included.
void VADNetManager::OnProxyConnect(bool connected) {
    if (!connected) return;
    m_proxyGivenUp = false;
    RequestUserBgDetails(lobby::LocalUin());
}

void VADNetManager::OnGetLumoBaseInfoSuccess() {
    VADUserDefault& settings = *VADUserDefault::sharedUserDefault();
    const char gender = m_hall->GetLumoGender();
    // Any other value means the gender is not known, and the stored one is kept.
    if (gender == kAccountMale || gender == kAccountFemale) {
        settings.setPlayerOnlineGender(kLocalView, gender == kAccountMale);
    }
    // substr cuts the name to the reported length and takes a shorter one whole: a length of 5 on
    // "abc" gives "abc".
    settings.setPlayerOnlineNick(kLocalView,
                                 std::string_view(m_hall->GetLumoNickName()).substr(0, m_hall->GetLumoNickLen()));
}

// Missing numbers leave the room table as it is, but the login is still checked.
void VADNetManager::OnGetGameOnlineNumber(const LxGame::_tagGameOnlineNum* numbers) {
    if (numbers) lobby::StoreOnlineNumbers(*numbers);
    checkLoginDone();
}

// The files are read before checkLoginDone, so that listeners to Complete find the settings
// filled. The step is noted whether or not there was a file to read.
void VADNetManager::OnGetGamePrivateCfgInfo() {
    m_login.NoteConfiguration();
    lobby::LoadSceneTree();
    ParserUpdateInfo();
    checkLoginDone();
}

void VADNetManager::ParserUpdateInfo() {
    if (!LxGame::HasSaveDirectory()) return;
    GameInfoXMLParser::parserWithFile(LxGame::SaveFilePath(std::to_string(kGameId) + ".xml"));
}

// A failed answer counts towards the login all the same, which must not hang on a missing detail.
void VADNetManager::OnResponseQuery(int kind, bool ok, uint32_t uin, const LxGame::UserQueryAnswer& answer) {
    if (ok) lobby::StoreQueryAnswer(uin, answer);
    // The answer is stored above first, because this call may fire Complete and its listeners may
    // read the settings.
    if (m_login.NoteAnswer(kind)) checkLoginDone();
}

// The clock is cleared before the event, so a countdown that a listener starts in response is not
// wiped.
void VADNetManager::OnLeaveRoom() {
    m_clock.Forget();
    FireEvt(&IEvtRoom::OnRoomEvent, ENM_ROOM_EVENT::Left);
}

// Code 33 is reported as a lost connection to the main server and not as a failed seat. Any other
// code, say 5, goes to the seat listeners unchanged.
void VADNetManager::OnSitDownFailed(int code) {
    if (code == kSitDownRoomLost) {
        FireEvt(&IEvtUserMgr::OnConnDisconnect, LxGame::eumCONNTYPE::MainServer);
    } else {
        FireEvt(&IEvtSitDown::OnSitDownEvent, ENM_SITDOWN_EVENT::Failed, code);
    }
}

// A null text is shown as an empty one, and commands not listed are ignored. Being muted also
// queries the local player's money again.
void VADNetManager::OnCallGameUICmd(LxGame::eumCALLGAMEUICMD command, const char* text) {
    using enum LxGame::eumCALLGAMEUICMD;
    const auto show = [text](MessageBoxId box) { UI().ShowMessageBox(box, text ? text : "", MessageType::Ok); };
    switch (command) {
        case MultiLogin: return show(kBoxLoggedInElsewhere);
        case Kicked:
        case KickedForTimeout: return show(kBoxKicked);
        case Muted: show(kBoxMuted); return RequestMoneyByUserID(lobby::LocalUin());
        default: return;
    }
}

void VADNetManager::OnResponseFetchMissionStatus(const LxGame::_CRspFetchMissionStatus* answer) {
    if (answer) lobby::StoreMissionStatus(*answer);
}

void VADNetManager::OnResponseMissionComplete(const LxGame::_CNotifyMissionComplete* notice) {
    if (notice) lobby::AnnounceMissionComplete(*notice);
}

}  // namespace KT4PDDZ_NAMESPACE
