// The base of the eight controllers, each of which runs one phase or aspect of a hand. A local act is applied at once
// and then sent; the server's echo of it is ignored, while an act that the server made for a seat is always applied.
#pragma once

#include "game/hub/module_base.h"
#include "game/round/clock.h"
#include "game/round/events/round_events.h"
#include "game/round/messages/table_messages.h"
#include "game/round/records/data_vister.h"

namespace KT4PDDZ_NAMESPACE {

// Whether an act still has to go to the server.
enum class ActOrigin { Server, Local };

class CBaseLogicCtrl : public CModuleBase,
                       public IGameMessageListener,
                       public IClockCallBack,
                       public CEvtProducer,
                       public CDataVister,
                       public IEvtGameProcess,
                       public IEvtSetting {
public:
    bool Init(IGameLogic& logic) override;
    void Finalize() override;

    // The slot order is fixed and runs on to InitLogicCtrl and FinalizeLogicCtrl. Each does nothing unless a
    // controller says otherwise.
    void OnGameMessage(const GameMessage& /*message*/) override {}
    void OnTimeAlert(ViewChair /*view*/, ENM_CLOCK_EVENTID /*event*/) override {}
    void OnTimeOut(ViewChair /*view*/, ENM_CLOCK_EVENTID /*event*/) override {}
    void OnGameStart() override {}
    void OnPostGameEnd(int /*reason*/) override {}
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) override {}
    // The records hold the snapshot already; this restores the controller's buttons, tips and clock.
    virtual void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME& /*snapshot*/) {}
    void OnSettingChangePlaySound() override {}
    void OnSettingChangePlayBGSound() override {}
    void OnSettingChangeClockWise(const SwappedSeats& /*seats*/) override {}

protected:
    virtual bool InitLogicCtrl(IGameLogic& /*logic*/) { return true; }
    virtual void FinalizeLogicCtrl() {}

    bool IsLocalViewer() const { return m_seats->IsLocalViewer(); }
    bool IsLocalAdminViewer() const { return m_seats->IsLocalAdminViewer(); }
    // The seat is the local one and the user plays it, as opposed to looking on.
    bool IsPlayedHere(ViewChair view) const { return view == kLocalView && !IsLocalViewer(); }
    bool IsLandlordPlayedHere() const { return IsPlayedHere(m_seats->ViewOf(m_status->landlordChair)); }
    // Null, after reporting the complaint, while nobody sits at the local seat.
    STRUCT_PLAYERINFO_CLIENT* FindLocalSeat(const char* complaint);

    // A player who dropped out gets no turn notice: the server's act for him stands for the whole turn.
    enum class Attendance { Absent, Offline, Present };
    Attendance AttendanceAt(Chair chair) const;

    template <class... Phases>
    bool InPhase(Phases... phases) const {
        return ((m_status->phase == phases) || ...);
    }

    void StartClock(ViewChair view, ENM_CLOCK_EVENTID event);
    void StopClock(ViewChair view, ENM_CLOCK_EVENTID event) { m_logic->GetClock()->Stop(view, event); }
    // Lets the running clock of `chair` follow him if he is one of the two who changed sides.
    void MoveClockWith(Chair chair, const SwappedSeats& seats);

    void ReportMessage(const GameMessage& message, const char* where) {
        m_logic->OnErrorMsg(message.Header(), where, 1);
    }
    void ReportLogic(const char* text) { m_logic->OnErrorLogic(text, 0); }
};

}  // namespace KT4PDDZ_NAMESPACE
