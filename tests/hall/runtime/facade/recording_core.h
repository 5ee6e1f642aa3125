// A hall core that only notes what it is asked to do.
#pragma once

#include "hall/api/nox_hall.h"
#include "tests/support/game/game_modules.h"

namespace LxGame {

// Calls a test cares about become lines in the log, with the prefix "core " to tell them from
// those of the strategy and the game. Pointers handed in are kept in public members for the test
// to compare or call through, and are not owned. The remaining methods exist to satisfy the
// interface: they do nothing or return a value-initialised result.
class RecordingCore final : public INoxHall {
public:
    // Keeps a reference, so the log must outlive the core.
    explicit RecordingCore(test::EventLog& log) : m_log(log) {}

    // Keeps the manager and notes the game number even when it is about to report failure, so a
    // refused start leaves the same traces as a good one.
    bool Initialize(int16_t gameId, ITimerManager* manager) override {
        m_log.Note("core initialize", gameId);
        timers = manager;
        return starts;
    }
    void Unitialize() override { m_log.Note("core unitialize"); }
    void Update() override { m_log.Note("core update"); }
    // Stored without a line in the log, as is the account below. A start therefore shows up as the
    // single line "core initialize 242".
    void SetHallEvent(INoxHallEventToGame* sink) override { owner = sink; }
    void SetLumoSelfInfo(ILumoSelfInfo* info) override { account = info; }
    void OnAuthBegin() override { m_log.Note("core auth begin"); }
    // The flag becomes a number at the end of the line: true gives "core auth success 1".
    void OnAuthSuccess(bool verifyShown) override { m_log.Note("core auth success", verifyShown); }
    void OnAuthFailure(bool verifyShown) override { m_log.Note("core auth failure", verifyShown); }
    void OnStartGame() override { m_log.Note("core start game"); }
    void OnEndGame() override { m_log.Note("core end game"); }

    // From here on an empty pair of braces stands for zero, false, a null pointer or an empty
    // container, whichever the return type asks for.
    void SetGamePtr(INoxGame*) override {}
    INoxGameSite* GetGameSite() override { return {}; }
    void SetGameID(int16_t) override {}
    int16_t GetGameID() const override { return {}; }
    int GetVersion() const override { return {}; }
    int GetChannelID() const override { return {}; }
    void SetChannelID(int) override {}
    void SetGameParam(uint32_t) override {}
    uint32_t GetGameParam() const override { return {}; }
    void SetPlatformName(const char*) override {}
    const char* GetPlatformName() const override { return {}; }
    int GetClientType() const override { return {}; }
    void SetSceneIndex(uint32_t) override {}
    uint32_t GetSceneIndex() const override { return {}; }
    void SetVistroCapability(int) override {}
    int GetVistroCapability() const override { return {}; }
    std::string GetUpgradeUrl() const override { return {}; }
    void ConnectToVarroSvr(bool) override {}
    void RequestDirInfo() override {}
    void RequestGameOnlineNumber(int16_t) override {}
    // Noted, unlike its neighbours, because the logout test looks for this line after the
    // strategy's own.
    void CancelLoginProcess() override { m_log.Note("core cancel login"); }
    void Exit() override {}
    bool CheckCanEnterRoom() override { return {}; }
    bool EnterGame(uint32_t) override { return {}; }
    bool QueryLockInfo() override { return {}; }
    bool IsReConnecting() const override { return {}; }
    void OnExitGame(long) override {}
    void EnterInterrupt() override {}
    void LeaveInterrupt() override {}
    bool IsInInterrupt() const override { return {}; }
    void PauseEvent() override {}
    void RestoreEvent() override {}
    char GetLumoGender() const override { return {}; }
    uint8_t GetLumoNickLen() const override { return {}; }
    // Null, not an empty text, so a caller that reads it as a string has to check first.
    const char* GetLumoNickName() const override { return {}; }
    int16_t GetFaceID() const override { return {}; }
    std::vector<uint8_t> GetST() const override { return {}; }
    bool QueryHallUserDetail(int, uint32_t) override { return {}; }
    const HallUserDetailInfo* GetSelfUserDetailInfo() const override { return {}; }
    bool RequestBuy(tagBuyItemRequest*) override { return {}; }
    void ResFetchMissionStatus() override {}
    void ResSubmitMisson() override {}
    void ReportGameUserActionStatisticInfo(const OssStdGameUserActionStatisticInfo*) override {}
    void ReportStatisticInfo(const tagStatisticInfo*) override {}
    void InitZRTStatisticReport(bool, int, const char*) override {}
    std::string GetCGIHost() const override { return {}; }
    void SetCGICookieParam(const char*) override {}
    std::string GetCGICookieParam() const override { return {}; }
    void SetLoginFromTalvix() override {}
    bool IsLoginFromTalvix() const override { return {}; }
    uint32_t GetAccountFromCGI() const override { return {}; }
    std::string GetBase64SKey() const override { return {}; }
    void RequestPublicKey() override {}
    void RequestSafeLoginCgi(const char*, const char*, const char*) override {}
    void SetTKOpenID(const char*) override {}
    void SetTKAccessToken(const char*) override {}
    void AccessTKToken(const char*, const char*) override {}
    void AccessTKToken(const char*) override {}
    void RefreshTKToken(const char*, const char*) override {}
    void RefreshTKToken(const char*) override {}

    // What Initialize returns. Set it to false before the hall is started to play a core that
    // cannot start.
    bool starts = true;
    ITimerManager* timers = nullptr;
    // The hall's side of the event interface. Tests call through it to play events coming from the
    // core, which is possible only after the hall has set it.
    INoxHallEventToGame* owner = nullptr;
    ILumoSelfInfo* account = nullptr;

private:
    test::EventLog& m_log;
};

}  // namespace LxGame
