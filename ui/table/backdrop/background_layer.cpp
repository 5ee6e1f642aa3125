/*
 * Puts the table's background pictures in place when the layer enters, and one more when the first
 * deal starts. AddPicture does the placing and answers null when there is no picture, which its
 * callers check before they go on. The back key is passed on as a layer event, so leaving is
 * decided elsewhere.
 */
#include "ui/table/backdrop/background_layer.h"

#include "platform/engine/nodes/sprite.h"
#include "ui/table/table_tags.h"

using namespace engine;

namespace {

constexpr float kMirrorOverlap = 0.5F;
constexpr float kBeneathMargin = 20;

Sprite* AddPicture(Node& layer, const char* picture, Point position, Point anchor) {
    Sprite* sprite = picture ? Sprite::FromFrame(picture) : nullptr;
    if (sprite) sprite->PlaceAt(position, anchor);
    layer.AddChild(sprite);
    return sprite;
}

}  // namespace

BackgroundLayer* BackgroundLayer::Create(BaseScene* scene, int sceneTag) {
    auto* layer = engine::Create<BackgroundLayer>(scene, sceneTag);
    if (layer) layer->SetTag(table_tag::kBackgroundLayer);
    return layer;
}

void BackgroundLayer::OnEnter() {
    SetKeysEnabled(true);
    initBackground("Bkg_Playing.png");
    initBottomBarBackground("Bkg_Bottom.png");
    initBottomBarMissionBg("Bkg_Mission.png");
}

void BackgroundLayer::AddWithMirrorImage(const char* picture) {
    if (!AddPicture(*this, picture, {}, kBottomLeft)) return;
    // The first call has shown that the frame exists, so this result needs no check. In a window
    // 800 wide the mirrored half starts at 399.5, and the overlap of half a unit hides the seam.
    AddPicture(*this, picture, {m_winSize.width / 2 - kMirrorOverlap, 0}, kBottomLeft)->SetFlippedX(true);
}

void BackgroundLayer::initBottomBarMissionBg(const char* picture) {
    AddPicture(*this, picture, {m_winSize.width / 2 + 40, 1.5}, kBottomCenter);
}

void BackgroundLayer::initBeneathBackground(const char* picture) {
    // The tag marks the picture as present, so later deals don't stack another on top.
    if (ChildByTag(table_tag::kBeneathBackdrop)) return;
    Sprite* backdrop = AddPicture(*this, picture, {kBeneathMargin, m_winSize.height - kBeneathMargin}, kTopLeft);
    if (backdrop) backdrop->SetTag(table_tag::kBeneathBackdrop);
}

bool BackgroundLayer::OnBackKey() {
    RaiseLayerEvent(LayerEvent::LeaveRequested);
    return true;
}
