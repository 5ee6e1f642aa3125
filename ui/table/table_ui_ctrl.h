// The screens' side of CUICtrl. It keeps no state: every layer, menu and picture is found by its tag.
#pragma once

#include "game/hub/screens/ui_ctrl.h"
#include "platform/engine/widgets/tap_layer.h"
#include "ui/base/base_scene.h"

class TableUICtrl final : public CUICtrl {
public:
    // These look in the scene that was initialised last. Any tag of a layer's block names that layer.
    static engine::Layer* getLayerByTag(int tag);
    static engine::Node* getNodeByTag(int tag);
    static bool GetCtrlVisiable(int tag);
    // These look in the running scene, and the last two answer whether they found the node.
    static engine::Menu* getMenuByTag(int tag);
    static bool setVisibleByTag(int tag, bool show);
    static bool SetButtonVisiable(int tag, bool show);

    void ShowMingPaiBtns(bool duringDeal) override;
    void HideMingPaiBtns() override;
    void ShowCallBtns(bool show) override;
    void ShowRobBtns(bool show) override;
    void ShowRiseBtns(bool show) override;
    void DisableRiseBtns(bool disable) override;
    void ShowGiveCardBtns(bool show) override;
    void SetButtonDisable(int tag, bool disable) override;
    void RefreshFirstGiveCardBtns(bool leading) override;

    void ShowCallRet(ViewChair view, bool call, bool show) override;
    void ShowRobRet(ViewChair view, bool rob, bool show) override;
    void ShowRiseRet(ViewChair view, bool rise, bool show) override;
    void ShowGiveCardPass(ViewChair view, bool show) override;
    void ShowTrusteeRet(ViewChair view, bool show) override;
    void HideAllCallRet() override;
    void HideAllRobRet() override;
    void HideAllRiseRet() override;
    void HideAllGiveCardPass() override;

    void ShowHandCard(ViewChair view, const CardSet& cards) override;
    void RefreshHandCard(ViewChair view, const CardSet& cards) override;
    void SelectHandCard(ViewChair view, const CardSet& hand, std::span<const CardByte> cards) override;
    void GetSelectedHandCard(ViewChair view, const CardSet& hand, CardSet& out) override;
    void RefreshGiveCard(ViewChair view, const CardSet* cards) override;
    void ShowGiveCard(ViewChair view, bool show) override;
    void RefreshBeneathCard(const CardSet& cards) override;
    void ShowBeneathCard(bool show) override;
    void NotifyDefineDizhu(ViewChair view) override;

    void StartClock(ViewChair view, ENM_CLOCK_EVENTID event, bool show, int seconds, int countdownStart,
                    ITTimeKeeperEvent* listener, bool flag) override;
    int GetClockTime(ViewChair view) override;
    void ShowClock(ViewChair view, bool show) override;

    void DispatcherSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void UserExit(uint32_t uin) override;
    void UpdateJoyalBean(int64_t beans) override;
    void UpdateMissionStatus() override;
    void ShowMessageBox(MessageBoxId id, const std::string& text, MessageType buttons) override;
    void ShowToast(int picture, float seconds) override;
    void ShowToast(const std::string& text, const std::string& font, float seconds) override;

private:
    // The running scene; during a slide, the one that was initialised last.
    static engine::Scene* CommandedScene();
    static BaseScene* CommandedTable();
    static void ShowNode(int tag, bool show);

    template <class T>
    static T* LayerAs(int tag) {
        return dynamic_cast<T*>(getLayerByTag(tag));
    }
};
