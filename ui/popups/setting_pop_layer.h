// The settings panel: two volumes, vibration and the card back. Empty until its scene's settings event opens it.
#pragma once

#include <functional>

#include "platform/engine/nodes/sprite.h"
#include "ui/base/base_layer.h"

class VibrationSwitch;

class SettingPopLayer : public BaseLayer {
public:
    static SettingPopLayer* Create(BaseScene* scene) { return engine::Create<SettingPopLayer>(scene); }

    // At the table the panel goes away when it is left alone, and the card back cannot be changed.
    void SetInTable(bool inTable) { m_inTable = inTable; }

    void OnSettingClickEvent() override;
    void disappearSettingLayer();
    void removeSettingInGame();
    void TimeToRemoveSetting(float /*seconds*/) { removeSettingInGame(); }

    void onMusicVolumeChange(float value);
    void onSoundEffectVolumeChange(float value);
    void onExchangeCardBGClicked();
    void onShakeItemClicked();
    void onSwitchValueChange() {}

    bool OnBackKey() override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void constructSettingUI();
    void SlideIn();
    void RestartIdleTimer();
    void StoreVibration(bool on);

    // The panel's pieces. A row is laid out from its caption.
    void BuildPanel();
    void AddBackground();
    void AddVolumeRow(const engine::Node& caption, int volume, std::function<void(float)> onChange);
    void AddVibrationRow(const engine::Node& caption);
    void AddCardBackRow(const engine::Node& caption);

    bool m_inTable = false;
    bool m_opening = false;  // Until the sheets are in.
    // These three are null while the panel is not shown.
    engine::Node* m_panel = nullptr;
    engine::Node* m_dimLayer = nullptr;
    VibrationSwitch* m_switch = nullptr;
};
