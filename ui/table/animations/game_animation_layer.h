// Celebrates the rarer plays with a short animation: straights, pair sequences, planes and bombs.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/nodes/sprite.h"
#include "ui/base/base_layer.h"

class GameAnimationLayer : public BaseLayer {
public:
    static GameAnimationLayer* Create(BaseScene* scene) { return engine::Create<GameAnimationLayer>(scene); }
    using BaseLayer::init;
    bool init(BaseScene* scene) override;

    void OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                          const STRUCT_CARD_SET* cardsLeft) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* /*message*/) override { animationComplete(); }

protected:
    void OnExit() override;

private:
    struct Animation {
        void (GameAnimationLayer::*trigger)() = nullptr;  // null for a type without an animation
        std::vector<std::string> sheets;
    };

    static Animation AnimationFor(ENM_HAND_TYPE type);

    void triggerBombAnimation();
    void bombDownCallback(engine::Node& bomb, const engine::Action& blast);
    void triggerKingBombAnimation();
    void kingBombDownCallback(engine::Node& rocket, const engine::Action& blast);
    void triggerPlaneAnimation();
    void triggerCombAnimation();
    void triggerJunkoAnimation();
    static void junkoCombBGAnimateEndCallback(engine::Node& belt);
    // Adds the sparkles and a belt with that tip, which pops up and then goes on with `afterwards`.
    void ShowBelt(const char* tipPicture, const engine::Action& afterwards);

    engine::Action Complete();
    void animationComplete();
};
