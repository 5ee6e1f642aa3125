// Works out the local player's multiple, tells the scene when it may have changed, and opens its breakdown.
#pragma once

#include <array>

#include "game/round/balance/comm_balance.h"
#include "ui/base/base_layer.h"

class BalancePopLayer : public BaseLayer {
public:
    static BalancePopLayer* Create(BaseScene* scene) { return engine::Create<BalancePopLayer>(scene); }

    // It saturates; 0 while a record is missing.
    int getMultTimes();
    void constructBalanceView();
    void destroyBalanceView();
    // A spring counts only once a hand has ended normally. The multiple is told again, as it may have grown.
    void SetOutcome(bool countSpring, bool landlordWon);

    void OnGameStart() override { m_countSpring = false; }
    void OnPlayerMingpai(ViewChair, ENM_MINGPAI_STATUS) override { Announce(); }
    void OnPlayerCall(ViewChair, ENM_CALL_ACT) override { Announce(); }
    void OnPlayerRob(ViewChair, ENM_ROB_ACT, ViewChair) override { Announce(); }
    void OnPlayerRise(ViewChair, ENM_RISE_ACT) override { Announce(); }
    void OnPlayerGiveCard(ViewChair, ENM_GIVECARD_ACT, const STRUCT_CARD_HAND*, const STRUCT_CARD_SET*) override {
        Announce();
    }
    void OnPlayerGivedAllCard(ViewChair) override { Announce(); }
    void OnPlayerGiveCardFailed(ViewChair, ENM_GIVECARD_FAILED_REASON, const STRUCT_CARD_HAND*) override { Announce(); }
    // The task is found met only after the last play, and its factor is paid.
    void OnLastHandTaskComplete() override { Announce(); }
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT*) override { destroyBalanceView(); }

    void OnTouchEnded(const engine::Touch& touch) override;
    bool OnBackKey() override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void Announce();
    void countChairOrder();
    bool LocalIsLandlord() const;
    void AddView();
    void WriteBreakdown(const KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET& multiples);

    engine::Node* m_view = nullptr;
    engine::Node* m_text = nullptr;                     // In the view, above the paper.
    bool m_opening = false;                             // Until the paper is in.
    std::array<Chair, kSeatCount> m_order = kAllSeats;  // The other farmers, a local farmer, the landlord.
    bool m_countSpring = false;
    bool m_landlordWon = false;
};
