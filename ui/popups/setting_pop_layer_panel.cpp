// The layout of the settings panel.
#include "game/settings/user_default.h"
#include "platform/engine/widgets/button.h"
#include "platform/engine/widgets/slider.h"
#include "platform/engine/widgets/tap_layer.h"
#include "ui/popups/paper_frame.h"
#include "ui/popups/setting_pop_layer.h"
#include "ui/popups/vibration_switch.h"

using namespace engine;

namespace {

constexpr Size kPanelSize{618, 471};
constexpr Point kPaperTopLeft{19, 454.5};
constexpr int kPaperColumns = 4;
constexpr int kPaperRows = 8;

constexpr float kRowHeight = 112;
// Rows count down from here: 454.5 - 51 = 403.5 for row 0, then 291.5, 179.5 and 67.5.
constexpr float kFirstRowY = kPaperTopLeft.y - 51;
constexpr float kCaptionLeft = 80;
constexpr float kLineOverhang = 15;
constexpr float kControlGap = 10;

// The layer under the panel swallows touches, so the controls need priorities of their own to get
// theirs before it does.
constexpr int kSliderPriority = kModalTouchPriority - 1;
constexpr int kButtonPriority = kModalTouchPriority - 2;

constexpr float kSliderDrop = 35;
constexpr float kProgressCapInset = 3;
// The cap of the progress bar covers that of the track, and the slider lies over both, so that its
// thumb is not hidden at either end.
enum SliderDepth : int { kTrackCapZ = 3, kProgressCapZ = 4, kSliderZ = 5 };

constexpr float kMarkGap = 20;
constexpr float kSwitchGap = 65;

constexpr float kCardScale = 0.6F;
constexpr float kCardStack[] = {0, 6, 16, 31};
constexpr float kButtonOverhang = 20;

Sprite* AddPicture(Node& panel, const std::string& picture, Point position) {
    auto* sprite = panel.AddNew<Sprite>(picture);
    sprite->SetPosition(position);
    return sprite;
}

// Every row but the first has a line above it.
Sprite& AddCaption(Node& panel, const std::string& picture, int row) {
    auto* caption = panel.AddNew<Sprite>(picture);
    // Captions differ in width but share their left edge: the centre is moved right by half the
    // width. The line of a row lies half a row above it, for row 1 at 291.5 + 56 = 347.5.
    caption->SetPosition({kCaptionLeft + caption->Width() / 2, kFirstRowY - static_cast<float>(row) * kRowHeight});
    if (row > 0) {
        auto* line = panel.AddNew<Sprite>("setting_split_line_half.png");
        line->PlaceAt(caption->GetPosition() + Point(-kLineOverhang, kRowHeight / 2), kMiddleLeft);
    }
    return *caption;
}

// One width to the right of the node's centre, and then the gap.
Point After(const Node& node, float gap) {
    // Measured from the centre, a width ends half a width beyond the right edge. For a node 100
    // wide centred at 130, a gap of 10 gives 240, which is 60 past its edge at 180.
    return node.GetPosition() + Point(node.Width() + gap, 0);
}

// The cap becomes a sibling of the slider, which lets it lie below it in depth. The slider must
// therefore have its parent already. x counts from the slider's position, taken as its left end.
void AddSliderCap(Node& slider, const std::string& picture, float x, Point anchor, int z) {
    auto* cap = Make<Sprite>(picture);
    cap->PlaceAt(slider.GetPosition() + Point(x, cap->Height()), anchor);
    slider.Parent()->AddChild(cap, z);
}

}  // namespace

// Runs anew at each opening, so the controls start from the settings of that moment. The size is
// set first because SlideIn centres the panel by it. The background precedes the rows, which are
// drawn over it.
void SettingPopLayer::BuildPanel() {
    m_panel = AddNew<Node>();
    m_panel->SetSize(kPanelSize);
    AddBackground();
    AddVolumeRow(AddCaption(*m_panel, "setting_music_volume_tip.png", 0), m_settings->getSoundValue(),
                 [this](float value) { onMusicVolumeChange(value); });
    AddVolumeRow(AddCaption(*m_panel, "setting_sound_effect_tip.png", 1), m_settings->getEffectValue(),
                 [this](float value) { onSoundEffectVolumeChange(value); });
    AddVibrationRow(AddCaption(*m_panel, "setting_shake_effect_tip.png", 2));
    AddCardBackRow(AddCaption(*m_panel, "setting_card_background_tip.png", 3));
}

void SettingPopLayer::AddBackground() {
    auto* left = m_panel->AddNew<Sprite>("setting_background_half.png");
    left->SetAnchor(kBottomLeft);
    auto* right = m_panel->AddNew<Sprite>(left->GetFrame());
    right->SetFlippedX(true);
    // The same half picture serves both sides: mirrored, it starts where the left one ends.
    right->PlaceAt({left->Width(), 0}, kBottomLeft);
    AddPaperFrame(*m_panel, kPaperTopLeft, kPaperColumns, kPaperRows, std::nullopt, PaperTopRow::Mirrored);
}

void SettingPopLayer::AddVolumeRow(const Node& caption, int volume, std::function<void(float)> onChange) {
    auto* slider = Make<Slider>("setting_slider_obit.png", "setting_slider_progress.png", "setting_slider_thumb.png");
    slider->SetPosition(After(caption, kControlGap) - Point(0, kSliderDrop));
    slider->SetRange(0, kMaxVolume);
    slider->SetValue(static_cast<float>(volume));
    // Set after the value, so that showing the stored volume is not reported as a change by the
    // player, which would write it back and restart the idle timer.
    slider->SetChangeHandler(std::move(onChange));
    slider->SetTouchPriority(kSliderPriority);
    m_panel->AddChild(slider, kSliderZ);

    AddSliderCap(*slider, "setting_slider_obit_left_cap.png", 0, kBottomRight, kTrackCapZ);
    // Starts one unit inside the slider's end, so that no gap shows between them.
    AddSliderCap(*slider, "setting_slider_obit_right_cap.png", slider->Width() - 1, kBottomLeft, kTrackCapZ);
    AddSliderCap(*slider, "setting_slider_progress_left_cap.png", kProgressCapInset, kBottomRight, kProgressCapZ);
}

void SettingPopLayer::AddVibrationRow(const Node& caption) {
    const Sprite* offMark = AddPicture(*m_panel, "setting_shake_switch_off.png", After(caption, kMarkGap));
    // The touch handlers use m_switch without a test whenever m_panel is set, so this row has to
    // be built with every panel.
    m_switch = m_panel->AddNew<VibrationSwitch>(m_settings->getVibrateEnable());
    m_switch->SetPosition(After(*offMark, kSwitchGap));
    AddPicture(*m_panel, "setting_shake_switch_on.png", {m_switch->BoundingBox().Right() + kMarkGap, caption.Y()});
}

void SettingPopLayer::AddCardBackRow(const Node& caption) {
    const std::string cardBack = "card_bg0" + std::to_string(m_settings->getCardBackIndex()) + ".png";
    // Four copies of the chosen back make a small fan, each over the one before. The steps of 6,
    // 10 and 15 widen to the right. Anchored at their left edge, the cards keep these offsets
    // whatever their scale.
    for (const float offset : kCardStack) {
        Sprite* card = AddPicture(*m_panel, cardBack, After(caption, kControlGap + offset));
        card->SetAnchor(kMiddleLeft);
        card->SetScale(kCardScale);
    }

    const ButtonPictures pictures{.normal = "setting_card_exchange_tip.png",
                                  .disabled = "setting_card_exchange_tip_disabled.png"};
    auto* change =
        m_panel->AddNew<Menu>(kButtonPriority)->AddNew<Button>(pictures, [this] { onExchangeCardBGClicked(); });
    // A wider button moves further left: one 100 wide is placed at 618 - 100 + 20 = 538.
    change->SetPosition({kPanelSize.width - change->Width() + kButtonOverhang, caption.Y()});
    // Read once, while the panel is built. A later SetInTable shows on the button only at the next
    // opening.
    change->SetEnabled(!m_inTable);
}
