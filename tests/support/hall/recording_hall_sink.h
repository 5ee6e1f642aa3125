// Writes down what the hall core tells its owner, one line for each callback.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hall/api/nox_hall_event.h"

namespace test {

class RecordingHallSink final : public LxGame::INoxHallEventToGame {
public:
    std::vector<std::string> lines;
    std::function<void(const std::string& line)> onLine;  // runs inside the callback
    std::string token;                                    // the other arguments of the last OnGetAccessToken

    bool Has(const std::string& line) const { return std::ranges::count(lines, line) > 0; }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    void OnConnDisconnect(LxGame::eumCONNTYPE link) override { Add("Disconnect", link); }
    void OnConnectFailed(LxGame::eumCONNTYPE link) override { Add("ConnectFailed", link); }
    void OnConnectRetry(LxGame::eumCONNTYPE, int attempts) override { Add("Retry", attempts); }
    void OnProxyConnect(bool) override { Add("ProxyConnect"); }
    void OnGetLumoBaseInfoSuccess() override { Add("RoomList"); }
    void OnGetLumoBaseInfoFailed(int code) override { Add("BaseInfoFailed", code); }
    void OnGetSceneOnlineInfo() override { Add("SceneOnline"); }
    void OnGetGameOnlineNumber(const LxGame::_tagGameOnlineNum* numbers) override {
        Add("OnlineNumber", numbers->gameId);
    }
    void OnGetGamePrivateCfgInfo() override { Add("Config"); }
    void OnGetGameMissionCfgInfo() override { Add("MissionConfig"); }
    void OnGetStuffSuccess() override { Add("Stuff"); }
    void OnGetStuffFailed(int code) override { Add("StuffFailed", code); }
    void OnResponseSelfDetailInfo(bool ok, const LxGame::HallUserDetailInfo*) override { Add("SelfDetail", ok); }
    void OnResponseQuery(int kind, bool ok, uint32_t, const LxGame::UserQueryAnswer&) override {
        Add(ok ? "Query" : "QueryFailed", kind);
    }
    void OnEnterRoomSuccess() override { Add("EnterRoom"); }
    void OnEnterRoomFailed() override { Add("EnterRoomFailed"); }
    void OnLeaveRoom() override { Add("LeaveRoom"); }
    void OnSitDownSuccess() override { Add("SitDown"); }
    void OnSitDownFailed(int code) override { Add("SitDownFailed", code); }
    void OnSitDownMatching() override { Add("Matching"); }
    void OnReplaySuccess() override { Add("Replay"); }
    void OnReplayFailed() override { Add("ReplayFailed"); }
    void OnStartReconnecting() override { Add("Reconnecting"); }
    void OnReconnectSuccess() override { Add("Reconnected"); }
    void OnReconnectFailed() override { Add("ReconnectFailed"); }
    void OnCallGameUICmd(LxGame::eumCALLGAMEUICMD command, const char* text) override { Add(UiLine(command, text)); }
    void OnUserMultiLogin() override { Add("MultiLogin"); }
    void OnResponseBuyResult(int result) override { Add("Buy", result); }
    void OnResponseFetchMissionStatus(const LxGame::_CRspFetchMissionStatus*) override { Add("MissionStatus"); }
    void OnResponseSubmitMisson(const LxGame::_CRspSubmitMisson*) override { Add("MissionSubmitted"); }
    void OnResponseMissionComplete(const LxGame::_CNotifyMissionComplete* notice) override {
        Add("MissionComplete", notice->missionId);
    }
    void OnGetAccessToken(int errorCode, const char* openId, const char* accessToken, int expiresIn,
                          const char* refreshToken, int refreshExpiresIn) override {
        const auto text = [](const char* value) { return std::string(value ? value : "(null)"); };
        token = text(openId) + " " + text(accessToken) + " " + std::to_string(expiresIn) + " " + text(refreshToken) +
                " " + std::to_string(refreshExpiresIn);
        Add("AccessToken", errorCode);
    }
    void OnGetSTResultFromCGI(int result) override { Add("SafeLogin", result); }

    static std::string UiLine(LxGame::eumCALLGAMEUICMD command, const std::string& text) {
        return "UI " + std::to_string(static_cast<int>(command)) + " " + text;
    }

private:
    template <class Value>
    void Add(const std::string& name, Value value) {
        Add(name + " " + std::to_string(static_cast<int>(value)));
    }

    void Add(const std::string& line) {
        lines.push_back(line);
        if (onLine) onLine(line);
    }
};

}  // namespace test
