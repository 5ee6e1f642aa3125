// A text or a picture that fades in over the table, stays for some seconds and fades out. Only the table shows them.
#pragma once

#include <string>

#include "platform/engine/nodes/layer.h"

class VADToast {
public:
    enum class Picture { NoLargerCards, SelectCardsInvalid };

    // With a font flag that is not empty, in the bitmap font of the doubling notices.
    static void Show(const std::string& text, const std::string& fontFlag, float seconds);
    // Not while the same picture is still shown.
    static void Show(Picture picture, float seconds);
    // Takes away every toast that is still shown.
    static void HideAll();

    class PopLayer : public engine::Layer {
    public:
        PopLayer(engine::Node* root, float seconds);
    };
};
