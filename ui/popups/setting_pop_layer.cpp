/*
 * Opens, runs and closes the settings panel. A click event loads the sheets, and SlideIn then
 * builds the panel and moves it in. Closing normally slides it out and ends in
 * removeSettingInGame, which the idle timer and a back key during loading call directly. m_opening
 * and m_panel tell the states apart: loading, shown, or neither.
 */
#include "ui/popups/setting_pop_layer.h"

#include <iterator>

#include "game/settings/user_default.h"
#include "platform/engine/actions/actions.h"
#include "platform/engine/audio/audio_player.h"
#include "platform/engine/resources/pictures.h"
#include "ui/base/style.h"
#include "ui/popups/paper_frame.h"
#include "ui/popups/shop/card_bg_select_pop_layer.h"
#include "ui/popups/vibration_switch.h"

using namespace engine;

namespace {

constexpr const char* kSheets[] = {"setting.plist", kPaperSheet, "PokerBkgImages.plist"};

constexpr const char* kIdleTimer = "idle";
constexpr float kIdleSeconds = 6;
constexpr float kSlideSeconds = 0.3F;

void UnloadSheets() {
    for (const char* sheet : kSheets) Pictures::Shared().UnloadSheet(sheet);
}

}  // namespace

void SettingPopLayer::OnEnter() {
    // Only the keys are taken here. Touches wait for constructSettingUI, so that a closed layer
    // does not swallow what is meant for others.
    SetKeysEnabled(true);
}

void SettingPopLayer::OnExit() {
    UnloadSheets();
    SetTouchEnabled(false);
}

void SettingPopLayer::OnSettingClickEvent() {
    // While the sheets load, m_panel is still null: a second click goes to constructSettingUI and
    // is stopped there by m_opening.
    m_panel ? disappearSettingLayer() : constructSettingUI();
}

bool SettingPopLayer::OnBackKey() {
    if (m_opening) {
        removeSettingInGame();
        return true;
    }
    if (!m_panel) return false;
    disappearSettingLayer();
    return true;
}

// The sheets are decoded on another thread, so that the frame of the tap is not held up by them. The layer takes the
// touches and the back key at once, and the panel slides in from the frame in which the sheets are in.
void SettingPopLayer::constructSettingUI() {
    if (m_opening) return;
    TakeTouches(kModalTouchPriority, Swallow::Yes);
    m_opening = true;
    Pictures::Shared().LoadSheetsInBackground({std::begin(kSheets), std::end(kSheets)}, *this, [this] {
        m_opening = false;
        SlideIn();
    });
}

void SettingPopLayer::SlideIn() {
    m_dimLayer = AddNew<ColorLayer>(kBlack, kDimOpacity);
    BuildPanel();
    RestartIdleTimer();

    // The panel is placed by its lower left corner. Taking off half its size centres it, and one
    // window width to the right is what the move then takes back.
    const Point slide{m_winSize.width, 0};
    m_panel->SetPosition(m_winSize.Center() - m_panel->GetSize().Center() + slide);
    m_panel->Run(MoveBy(kSlideSeconds, -slide));
}

void SettingPopLayer::disappearSettingLayer() {
    if (!m_panel) return;
    m_panel->Run(Sequence(MoveBy(kSlideSeconds, {Width(), 0}), Call([this] { removeSettingInGame(); })));
}

// Also runs while the sheets are loading, when there is no panel yet. m_opening must be cleared,
// or constructSettingUI would turn down later clicks. m_switch is a child of the panel and goes
// with it, so its pointer is dropped too.
void SettingPopLayer::removeSettingInGame() {
    Unschedule(kIdleTimer);
    Unschedule(Pictures::kLoadTimer);
    m_opening = false;
    UnloadSheets();
    SetTouchEnabled(false);
    m_switch = nullptr;
    RemoveChild(std::exchange(m_panel, nullptr));
    RemoveChild(std::exchange(m_dimLayer, nullptr));
}

void SettingPopLayer::RestartIdleTimer() {
    if (m_inTable) ScheduleOnce(kIdleTimer, kIdleSeconds, [this](float seconds) { TimeToRemoveSetting(seconds); });
}

void SettingPopLayer::onMusicVolumeChange(float value) {
    RestartIdleTimer();
    // The fraction is cut off before both uses, so 37.9 is played and stored as 37.
    const auto volume = static_cast<int>(value);
    AudioPlayer::Shared().SetMusicVolume(VolumeToGain(volume));
    m_settings->setSoundValue(volume);
}

void SettingPopLayer::onSoundEffectVolumeChange(float value) {
    RestartIdleTimer();
    const auto volume = static_cast<int>(value);
    AudioPlayer::Shared().SetEffectsVolume(VolumeToGain(volume));
    m_settings->setEffectValue(volume);
}

void SettingPopLayer::onShakeItemClicked() {
    StoreVibration(!m_settings->getVibrateEnable());
}

void SettingPopLayer::StoreVibration(bool on) {
    m_settings->setVibrateEnable(on);
    m_settings->flush();
    if (m_switch) m_switch->SetOn(on);
}

void SettingPopLayer::onExchangeCardBGClicked() {
    if (!m_panel) return;
    Unschedule(kIdleTimer);
    // Panel and chooser run the same move, and the chooser starts one width to the right, so the
    // page follows the panel in step. It is added to the parent, and so stays when the panel is
    // removed.
    const Action slideLeft = MoveBy(CardBGSelectPopLayer::kSlideSeconds, {-Width(), 0});
    const bool chooserIsOpen = Parent()->ChildByTag(CardBGSelectPopLayer::kTag) != nullptr;
    Node* chooser = chooserIsOpen ? nullptr : CardBGSelectPopLayer::Create(m_scene);
    if (!chooser) return m_panel->Run(slideLeft);

    chooser->SetX(Width());
    Parent()->AddChild(chooser);
    chooser->Run(slideLeft);
    m_panel->Run(Sequence(slideLeft, Call([this] { removeSettingInGame(); })));
}

bool SettingPopLayer::OnTouchBegan(const Touch& touch) {
    if (!m_panel) return true;
    // The timer rests while a finger is down, and OnTouchEnded starts it again. Before the panel
    // is there, touches are still accepted, so that nothing below gets them.
    Unschedule(kIdleTimer);
    m_switch->Press(touch.location);
    return true;
}

void SettingPopLayer::OnTouchMoved(const Touch& touch) {
    if (!m_panel) return;
    m_switch->Drag(touch.location);
}

void SettingPopLayer::OnTouchEnded(const Touch& touch) {
    if (!m_panel) return;
    RestartIdleTimer();
    // The switch is released before the hit test, so that it is let go even if the finger lifts
    // outside the panel. In that case the answer is dropped and the panel closes.
    const std::optional<bool> vibration = m_switch->Release(touch.location);
    if (!m_panel->IsHitBy(touch.location)) {
        disappearSettingLayer();
    } else if (vibration) {
        StoreVibration(*vibration);
    }
}
