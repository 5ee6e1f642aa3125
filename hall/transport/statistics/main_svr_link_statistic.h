// Counts what happens to the main-server link during a stretch of play and reports it as one record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace LxGame {

enum class enmLinkDisConnectReason : int32_t { None = 0, LinkDropped = 1, HelloTimedOut = 2, Interrupt = 3 };

class IMainSvrLinkStatistic {
public:
    virtual ~IMainSvrLinkStatistic() = default;

    // Reports the stretch that an earlier process left unfinished, if there is one.
    virtual void Initialize() = 0;
    virtual void Resert() = 0;
    virtual void SetSvrIP(uint32_t ip) = 0;
    virtual void SetReplayOrSitdonw(bool replay) = 0;
    virtual void GameStart(int32_t value) = 0;
    virtual void GameEnd() = 0;
    virtual void DisConnect(enmLinkDisConnectReason reason) = 0;
    virtual void Reconnect() = 0;
    virtual void ReconnectFailed() = 0;
    virtual void EnterInterrupt() = 0;
    virtual void LeaveInterrupt() = 0;
};

class CMainSvrLinkStatistic final : public IMainSvrLinkStatistic {
public:
    void Initialize() override;
    void Resert() override;
    void SetSvrIP(uint32_t ip) override;
    void SetReplayOrSitdonw(bool replay) override;
    void GameStart(int32_t value) override;
    void GameEnd() override;
    void DisConnect(enmLinkDisConnectReason reason) override;
    void Reconnect() override;
    void ReconnectFailed() override;
    void EnterInterrupt() override;
    void LeaveInterrupt() override;

private:
    static constexpr int32_t kNoNetwork = -1;

    struct Losses {
        int32_t count = 0;
        int32_t reconnects = 0;
    };

    // Everything that Resert clears.
    struct Stretch {
        bool started = false;
        bool replay = false;
        int32_t clientType = 0;
        int32_t systemVersion = 0;
        int32_t networkAtStart = 0;
        int32_t gameVersion = 0;
        int32_t startValue = 0;
        int32_t interrupts = 0;
        Losses byInterrupt, byHelloTimeOut, byDrop;
        enmLinkDisConnectReason lastReason = enmLinkDisConnectReason::None;
        int32_t networkChanges = 0;
        std::array<int32_t, 3> networksSeen{kNoNetwork, kNoNetwork, kNoNetwork};
        std::array<std::string, 3> names;  // the first is the carrier's
    };

    Losses* FindLosses(enmLinkDisConnectReason reason);
    void NoteNetwork(int32_t type);
    void RefreshCarrierName();
    void Report(bool gameEnded);
    template <class Visit>
    void VisitCounters(Visit visit);
    void WriteDump();
    bool ReadDump();

    Stretch m_stretch;
    int32_t m_uin = 0;
    int32_t m_serverIp = 0;
    int32_t m_serverTimeAtStart = 0;
};

}  // namespace LxGame
