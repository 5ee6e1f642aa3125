// The turn clock. The controllers start and stop it; the seat portraits show it, time it and call back.
#pragma once

#include <optional>

#include "game/hub/module_base.h"
#include "game/round/events/event_bus.h"
#include "game/round/records/acts.h"

namespace KT4PDDZ_NAMESPACE {

// What the portraits tell the clock.
class ITTimeKeeperEvent {
public:
    virtual void OnTimeAlert(ViewChair view) = 0;
    virtual void OnTimeOut(ViewChair view) = 0;

protected:
    ~ITTimeKeeperEvent() = default;
};

// What the clock tells whoever started it.
class IClockCallBack {
public:
    virtual void OnTimeAlert(ViewChair view, ENM_CLOCK_EVENTID event) = 0;
    virtual void OnTimeOut(ViewChair view, ENM_CLOCK_EVENTID event) = 0;

protected:
    ~IClockCallBack() = default;
};

struct STRUCT_CLOCK_INFO {
    ViewChair view = kNoChair;
    ENM_CLOCK_EVENTID event{};
    IClockCallBack* callback = nullptr;
    int seconds = 0;
};

// The table has one ring for all seats, so starting one seat's clock ends any other's.
class CClock : private ITTimeKeeperEvent, public CModuleBase, public CEvtProducer {
public:
    static constexpr int kConfiguredSeconds = -1;  // the table's time for that event
    static constexpr int kCountdownStart = 2;

    bool Init(IGameLogic& logic) override;
    void Finalize() override;

    // False when the seat's clock is running already.
    bool Start(ViewChair view, ENM_CLOCK_EVENTID event, IClockCallBack* callback, int seconds, int startSeconds,
               bool show);
    // False unless the seat's clock is running for that event.
    bool Stop(ViewChair view, ENM_CLOCK_EVENTID event);
    // Hands a running clock over to another seat, with the time that it has left.
    void Move(ViewChair from, ViewChair to);
    // Drops the running clock without telling the table, which is gone or about to be redrawn.
    void Forget() { m_running.reset(); }

    // Whole seconds since the seat's clock started.
    int GetClockTime(ViewChair view) const;
    void ShowClock(ViewChair view, bool show);

private:
    void OnTimeAlert(ViewChair view) override;
    void OnTimeOut(ViewChair view) override;
    bool RunsFor(ViewChair view) const { return m_running && m_running->view == view; }
    std::optional<int> ConfiguredSeconds(ENM_CLOCK_EVENTID event) const;

    std::optional<STRUCT_CLOCK_INFO> m_running;
};

}  // namespace KT4PDDZ_NAMESPACE
