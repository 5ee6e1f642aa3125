// The table's short written notices: each seat's answers and marks, and the notices about the table as a whole.
// It also guards the reconnection after a lost link.
#pragma once

#include <vector>

#include "platform/engine/nodes/sprite.h"
#include "ui/base/base_layer.h"

enum class TableState : uint8_t;

class TipsLayer : public BaseLayer {
public:
    static TipsLayer* Create(BaseScene* scene);

    // Each also hides the opposite answer.
    void ShowCallRet(ViewChair view, bool call, bool show);
    void ShowRobRet(ViewChair view, bool rob, bool show);
    void ShowRiseRet(ViewChair view, bool rise, bool show);
    void ShowGiveCardPass(ViewChair view, bool show);
    // A tip that is shown fades in, stays for the seconds, fades out and hides itself.
    static void ShowTips(engine::Node* tip, float seconds, bool show);
    void ShowGateTicketLabel(bool show);
    void HideAllTips();

    void addQuickMatchTip();
    void removeQuickMatchTip();
    void addQuickMatchFaildTip();
    void removeQuickMatchFaildTip();
    void addDisConnectTip();
    void removeDisConnectTip();

    // The origin for a view that is no seat.
    engine::Point getGivecardTipsPosition(ViewChair view) const;
    engine::Point getTrusteeTipPosition(ViewChair view) const;
    engine::Point getDizhuMarkPosition(ViewChair view) const;

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnDizhuDefined() override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnGameStart() override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnPlayerReady(Chair chair) override;
    void OnReplaySuccess() override;
    void OnReplayFailed() override;
    void OnConnDisconnect(LxGame::eumCONNTYPE link) override;
    void OnConnectFailed() override;
    void OnUserExit(uint32_t uin) override;
    void OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                const STRUCT_CARD_HAND* hand) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* /*message*/) override { HideAllTips(); }
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;

protected:
    void OnEnter() override;

private:
    static constexpr float kTipSeconds = 2;

    // The table's own reconnection after a lost link, which enters the room again.
    enum class Reconnection : uint8_t {
        None,
        EnteringAgain,      // from the entry's request until the room is entered
        WaitingForTheHand,  // the room is entered again, and the hand lost with the link is being asked back
    };  // the guard runs from the first loss while either lasts, and on while the hand got back is on trial

    struct WaitingNotice;

    static void ActionFinish(engine::Node& tip) { tip.SetVisible(false); }
    bool AddTip(int tag, const char* picture, engine::Point position);
    bool AddSeatTips(ViewChair view);
    // Null when the tip's picture was missing.
    engine::Node* Tip(int tag) const { return m_batch->ChildByTag(tag); }
    void SetTipVisible(int tag, bool visible);
    void ShowAnswer(ViewChair view, int firstChosenTag, int firstOtherTag, bool show);
    void MarkLandlord(ViewChair landlord);
    void ShowOnlyTicketLabel();
    void AddNotice(const WaitingNotice& notice);
    void RemoveNotice(const WaitingNotice& notice);
    void OnWaitTimedOut();

    bool IsTableIn(TableState state) const;
    void SetTableState(TableState state);
    void Reconnect();
    // Also starts the guard when a reconnection begins, and stops it when it ends.
    void SetReconnection(Reconnection state);
    void EndReconnect();
    void PutOnTrial();
    void OnReconnectGuard();
    void localReplayTimeOut();
    void GiveUpConnection();

    engine::Node* m_batch = nullptr;
    std::vector<engine::Ref<engine::Frame>> m_dotFrames;
    Reconnection m_reconnection = Reconnection::None;
    bool m_handOnTrial = false;  // the hand or the table got back by a reconnection, and not held yet
    bool m_guardRunOut = false;  // while the hand is on trial
};
