// A button whose looks are each made of a half picture, its mirror image and a caption.
#pragma once

#include "platform/engine/widgets/button.h"

// Frame names. A look whose half is empty is left out; an empty disabled label means the ordinary one.
struct HalfImageFrames {
    std::string label{};
    std::string normalHalf{};
    std::string selectedHalf{};
    std::string disabledLabel{};
    std::string disabledHalf{};
};

class HalfImageMenuItem : public engine::Button {
public:
    static HalfImageMenuItem* create() { return engine::Make<HalfImageMenuItem>(); }
    static HalfImageMenuItem* createWithSpriteFrameName(const HalfImageFrames& frames,
                                                        std::function<void()> onTap = {});
    static engine::Sprite* createSpriteWithHalfImage(const std::string& label, const std::string& half);
    void initWithNormalImage(const HalfImageFrames& frames, std::function<void()> onTap);

    // Each replaces one look by a plain picture.
    void setNormalSpriteFrame(engine::Frame* frame) { SetPlainLook(engine::Look::Normal, frame); }
    void setSelectedSpriteFrame(engine::Frame* frame) { SetPlainLook(engine::Look::Pressed, frame); }
    void setDisabledSpriteFrame(engine::Frame* frame) { SetPlainLook(engine::Look::Disabled, frame); }

private:
    void SetHalfLook(engine::Look look, const std::string& label, const std::string& half);
    void SetPlainLook(engine::Look look, engine::Frame* frame);
};
