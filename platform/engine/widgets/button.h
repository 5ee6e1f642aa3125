// Buttons: the items of a Menu and the buttons of a layout. Anchored at their centre, as large as their normal look.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/engine/nodes/sprite.h"

namespace engine {

// A button without a pressed or disabled look shows the normal one instead.
enum class Look { Normal, Pressed, Disabled };

// Names of frames or files; the last two may be empty.
struct ButtonPictures {
    std::string normal{};
    std::string pressed{};
    std::string disabled{};
};

class Button : public Node {
public:
    Button();
    // `onTap` becomes Taps().release.
    explicit Button(const ButtonPictures& pictures, std::function<void()> onTap = {});

    Node* GetLook(Look look) const;
    // Any node can be a look; null removes it.
    void SetLook(Look look, Node* node);
    void SetPicture(Look look, const std::string& picture);

protected:
    void OnEnabledChanged() override { ShowLook(); }
    void OnPressedChanged(bool pressed) override;

private:
    void ShowLook();

    std::array<Ref<Node>, 3> m_looks;
    bool m_pressed = false;
};

// The look of a half-image button: the half picture, its mirror image one pixel into it, and a caption in the middle.
Sprite* MakeHalfImageLook(const std::string& captionPicture, const std::string& halfPicture);

// A button that shows a mark while it is checked, and changes with every tap.
class CheckBox : public Button {
public:
    CheckBox(const std::string& boxPicture, const std::string& markPicture);

    bool IsChecked() const { return m_mark->IsVisible(); }
    // Does not call the handler.
    void SetChecked(bool checked) { m_mark->SetVisible(checked); }
    void SetChangeHandler(std::function<void(bool checked)> handler) { m_onChange = std::move(handler); }

protected:
    void OnTapped() override;

private:
    Ref<Sprite> m_mark;
    std::function<void(bool)> m_onChange;
};

}  // namespace engine
