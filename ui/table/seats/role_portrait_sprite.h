// One seat's portrait: its frame, the figure for its role, and the ring of its turn clock.
#pragma once

#include <functional>

#include "game/round/clock.h"
#include "game/round/records/data_vister.h"
#include "platform/engine/nodes/progress.h"
#include "platform/engine/widgets/button.h"
#include "ui/base/base_scene.h"

// The frame's lower left corner lies on the portrait's position.
class RolePortraitSprite : public engine::Sprite, private CDataVister {
public:
    static RolePortraitSprite* createWithSize(engine::Size size);
    bool initWithSize(engine::Size size);
    // The scene hears the taps.
    void SetSeat(ViewChair view, BaseScene* scene);

    // A change of `landlordKnown` plays the switch animation. Without a landlord the clock stops.
    void updatePortrait(bool landlordKnown);
    void displayPortrait(bool landlordKnown);
    void disablePortraitSwitchAnimation();

    // A clock of 0 seconds or one that is not shown does not run. A running ring keeps its place and its pace.
    void triggerTiming(unsigned seconds, unsigned countdownStart, ITTimeKeeperEvent* listener, bool show);
    // Reports a time-out if the ring is full.
    void endTiming();
    // Whole seconds elapsed; 0 without a ring.
    int GetClockTime() const;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    enum ZOrder : int { kFrameZ = 2, kFigureZ = 4, kSwitchZ = 5, kRingZ = 15, kOverRingZ = 20 };
    static constexpr const char* kSheet = "role.plist";

    bool IsLandlord() const;
    engine::Point FrameCenter() const { return m_frame->BoundingBox().Center(); }
    void portraitClicked();

    void portraitSwitchAnimation();
    void portraitSwitchMidCallback();
    void portraitSwitchFinishedCallback() { displayPortrait(m_landlordKnown); }
    void portraitSwitchAnimationCompleteCallBack();
    void PlaySwitchFrames(int first, int last, std::function<void()> then);

    void AddRing();
    void step();
    float SecondsPerStep() const;
    void Alert();
    void ShowCountdown(int secondsLeft);
    void timeCountAnimationEnd();

    template <class T>
    void Discard(T*& child) {
        RemoveChild(std::exchange(child, nullptr));
    }

    ViewChair m_view = kLocalView;
    BaseScene* m_scene = nullptr;
    bool m_landlordKnown = false;
    bool m_switchAnimationEnabled = true;
    ITTimeKeeperEvent* m_listener = nullptr;
    unsigned m_seconds = 0;

    // Children, or null.
    engine::Sprite* m_frame = nullptr;
    engine::Menu* m_figureMenu = nullptr;
    engine::Sprite* m_switchSprite = nullptr;
    engine::Progress* m_ring = nullptr;
    engine::Node* m_sparkHolder = nullptr;
    engine::Sprite* m_tensDigit = nullptr;
    engine::Sprite* m_onesDigit = nullptr;
    engine::Button* m_figure = nullptr;  // In the menu.
};
