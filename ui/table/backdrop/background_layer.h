// The cloth and the backgrounds that lie on it. It also turns the back key into the request to leave.
#pragma once

#include "ui/base/base_layer.h"

class BackgroundLayer : public BaseLayer {
public:
    static constexpr const char* kBeneathPicture = "Bkg_Beneath.png";

    static BackgroundLayer* Create(BaseScene* scene, int sceneTag);

    // Each does nothing for a null name or a missing frame. The first two take the left half of their picture.
    void initBackground(const char* picture) { AddWithMirrorImage(picture); }
    void initBottomBarBackground(const char* picture) { AddWithMirrorImage(picture); }
    void initBottomBarMissionBg(const char* picture);
    // Only once in the layer's life.
    void initBeneathBackground(const char* picture);

    void OnDealStart() override { initBeneathBackground(kBeneathPicture); }
    bool OnBackKey() override;

protected:
    void OnEnter() override;

private:
    void AddWithMirrorImage(const char* picture);
};
