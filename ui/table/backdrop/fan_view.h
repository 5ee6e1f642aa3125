// The menu in the top right corner: a fan that swings open with buttons for settings, chat, trustee play and leaving.
#pragma once

#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/tap_layer.h"
#include "ui/base/base_layer.h"
#include "ui/table/table_tags.h"

// The node pointers are null until OnEnter has run, so getMenu and the functions that change
// buttons may only be called after that.
class FanView : public BaseLayer {
public:
    // The tags count on from the layer's own, from kCornerMenu + 1 for the settings to kCornerMenu
    // + 6 for the body's clip.
    enum ItemTag : int {
        kSettingsTag = table_tag::kCornerMenu + 1,
        kChatTag,
        kTrusteeTag,
        kExitTag,
        kBodyTag,
        kBodyClipTag,
    };

    static FanView* Create(BaseScene* scene);

    // Neither starts while the fan is swinging.
    void unfoldAction();
    void foldAction();
    engine::Menu* getMenu() const { return m_body->ChildByTag<engine::Menu>(table_tag::kMenu); }
    void AdjustTrusteeBtnImage(bool enabled, bool on);

    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnDealStart() override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnTrustee(bool on) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    bool OnMenuKey() override;

protected:
    void OnEnter() override;

private:
    void constructUI();
    void AddButtons();
    engine::Point Corner() const { return {m_winSize.width, m_winSize.height}; }
    void ShowTrigger();
    void EnableChat(bool enabled);
    void Swing(const char* sound, float direction);
    void onFanAnimationCompleted();

    // During a swing m_folded still has its old value, so a tap asks for the same swing again and
    // Swing ignores it.
    void onFanTriggerBtnClicked() { m_folded ? unfoldAction() : foldAction(); }
    void onSettingsBtnClicked() { RaiseLayerEvent(LayerEvent::SettingsPressed); }
    void onChatBtnClicked() { RaiseLayerEvent(LayerEvent::ChatPressed); }
    void onTrusteeBtnClicked();
    void onBackBtnClicked() { RaiseLayerEvent(LayerEvent::LeaveRequested); }

    // These nodes belong to the node tree; the pointers only refer to them.
    engine::Sprite* m_body = nullptr;
    engine::Sprite* m_lowerEdge = nullptr;
    engine::Sprite* m_tail = nullptr;
    engine::Button* m_trigger = nullptr;
    // Set when a swing starts and cleared by onFanAnimationCompleted.
    bool m_animating = false;
    bool m_folded = true;
    // The state last requested by the player or reported by OnTrustee; a new deal resets it.
    bool m_trusteeOn = false;
};
