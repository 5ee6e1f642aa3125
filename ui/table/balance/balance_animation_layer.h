// What the table shows when a hand is settled: the spring, the win or the loss, and the four results.
// While it runs it takes every touch, and a tap ends it.
#pragma once

#include <optional>

#include "ui/base/base_layer.h"

class BalanceAnimationLayer : public BaseLayer {
public:
    static BalanceAnimationLayer* Create(BaseScene* scene);

    // Reads the first message after a normal end, and the second after a player left. Neither need outlive the call.
    void triggerAnimation(bool normal, const TCMD_BALANCE_SC_NORMALEND* normalEnd,
                          const TCMD_BALANCE_SC_USEREXIT* userExit);

    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;
    void OnTouchEnded(const engine::Touch& /*touch*/) override { animationEnd(); }

protected:
    void OnExit() override;

private:
    // The steps, each started by the one before.
    void animationStart() { RaiseLayerEvent(LayerEvent::BalanceStarted); }
    void triggerSpringAnimation();
    void SpringAnimationEnd();
    void LoadSheetThenWinOrLose();
    void winOrLoseAnimation();
    void winOrLoseBoxDownCallBack();
    void winOrLoseTipShownCallBack();
    void winOrLoseAnimationEnd();
    void flutterScoreAnimation();
    void animationEnd();

    static void escapeBalance(const TCMD_BALANCE_SC_USEREXIT& message);
    bool LocalIsLandlord() const { return m_seats->ViewOf(m_status->landlordChair) == kLocalView; }
    bool LocalWon() const { return (m_normalEnd->landlordWon != 0) == LocalIsLandlord(); }
    engine::Node* AddScore(ViewChair view);

    std::optional<TCMD_BALANCE_SC_NORMALEND> m_normalEnd;
};
