/*
 * Puts short notices under the running scene's tips layer, and does nothing when there is no scene
 * or no such layer. Both Show functions build a root node and hand it to a PopLayer, which fades
 * it in and out and then removes itself, so the caller has nothing to keep or free.
 */
#include "ui/base/toast.h"

#include "platform/engine/engine.h"
#include "ui/base/screen_ids.h"
#include "ui/base/style.h"

namespace {

constexpr float kFadeSeconds = 1;
constexpr int kLabelTag = 10001;
constexpr int kPictureTagBase = 0x100000;
constexpr float kTextAboveCenter = 30;
constexpr float kPictureY = 150;
constexpr float kFontSize = 32;
constexpr engine::Size kPlateMargins{48, 16};
constexpr const char* kPictures[] = {"Toast_NoLargerCards.png", "Toast_SelectCardsInvalid.png"};

engine::Node* FindTipsLayer() {
    const engine::Scene* scene = engine::Director::Shared().RunningScene();
    return scene ? scene->ChildByTag(kTipsLayerTag) : nullptr;
}

engine::Node* MakeLabel(const std::string& text, bool inBitmapFont) {
    if (inBitmapFont) return engine::Make<engine::BitmapLabel>(text, "fonts/RiseTipsFont.fnt");
    auto* label = engine::Make<engine::Label>(text, "Arial", kFontSize);
    label->SetColor(kBrownText);
    label->SetBox({label->Width(), 0});
    return label;
}

// Brown lettering cannot be read on the bare felt.
void AddPlateUnder(const engine::Node& label, engine::Node& root) {
    const engine::Size size{label.Width() + kPlateMargins.width, label.Height() + kPlateMargins.height};
    root.AddNew<engine::NineSlice>("Toast_Plate.png", size)->PlaceAt(label.GetPosition(), engine::kCenter);
}

}  // namespace

VADToast::PopLayer::PopLayer(engine::Node* root, float seconds) {
    using namespace engine;
    AddChild(root);
    // The label and the plate are children of the root, so without cascading the fades would not
    // reach them.
    root->SetCascadeOpacity(true);
    root->SetOpacity(0);
    // The fades come on top of the given time: with 2 seconds the toast stays in the layer for 1 +
    // 2 + 1 = 4.
    root->Run(
        Sequence(FadeIn(kFadeSeconds), Delay(seconds), FadeOut(kFadeSeconds), Call([this] { RemoveFromParent(); })));
}

void VADToast::Show(const std::string& text, const std::string& fontFlag, float seconds) {
    engine::Node* tips = FindTipsLayer();
    if (!tips) return;

    // Only whether the flag is empty counts; its text picks no font.
    engine::Node* label = MakeLabel(text, !fontFlag.empty());
    label->SetPosition(engine::Director::Shared().DesignSize().Center() + engine::Point(0, kTextAboveCenter));
    auto* root = engine::Make<engine::Sprite>();
    // The plate copies the label's position, so that is set first. It is also added before the
    // label, which must lie on top of it.
    if (fontFlag.empty()) AddPlateUnder(*label, *root);
    root->AddChild(label, 0, kLabelTag);
    tips->AddNew<PopLayer>(root, seconds);
}

void VADToast::Show(Picture picture, float seconds) {
    const auto index = static_cast<size_t>(picture);
    const int tag = kPictureTagBase + static_cast<int>(picture);
    engine::Node* tips = FindTipsLayer();
    // The index is checked before it is used on kPictures. The tag marks a picture still on show,
    // such as 0x100001 for SelectCardsInvalid, and a repeat is dropped without prolonging the
    // first.
    if (!tips || index >= std::size(kPictures) || tips->ChildByTag(tag)) return;

    auto* root = engine::Make<engine::Sprite>(kPictures[index]);
    root->SetPosition({engine::Director::Shared().DesignSize().width / 2, kPictureY});
    tips->AddNew<PopLayer>(root, seconds)->SetTag(tag);
}

void VADToast::HideAll() {
    engine::Node* tips = FindTipsLayer();
    if (!tips) return;
    for (const auto& child : tips->Children()) {
        if (dynamic_cast<PopLayer*>(child.Get())) tips->RemoveChild(child.Get());
    }
}
