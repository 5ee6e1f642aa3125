/*
 * Shows one of up to three look nodes, depending on whether the button is enabled and pressed.
 * SetLook stores a look as a child, and a change of look or state ends in ShowLook, which leaves
 * at most one visible. CheckBox adds a mark in front of the box and keeps its checked state in the
 * mark's visibility alone.
 */
#include "platform/engine/widgets/button.h"

namespace engine {
namespace {

// Behind whatever is added to the button as its caption.
constexpr int kLookZ = -1;

}  // namespace

Button::Button() : Button(ButtonPictures{}) {}

Button::Button(const ButtonPictures& pictures, std::function<void()> onTap) {
    SetAnchor(kCenter);
    SetCascadeOpacity(true);
    Taps().release = std::move(onTap);
    SetPicture(Look::Normal, pictures.normal);
    SetPicture(Look::Pressed, pictures.pressed);
    SetPicture(Look::Disabled, pictures.disabled);
}

Node* Button::GetLook(Look look) const {
    return m_looks[static_cast<std::size_t>(look)];
}

void Button::SetLook(Look look, Node* node) {
    RemoveChild(GetLook(look));
    m_looks[static_cast<std::size_t>(look)] = node;
    if (node) {
        node->PlaceAt({}, kBottomLeft);
        AddChild(node, kLookZ);
        // The size follows the normal look only, and stays as it was when that look is removed.
        if (look == Look::Normal) SetSize(node->GetSize());
    }
    ShowLook();
}

void Button::SetPicture(Look look, const std::string& picture) {
    SetLook(look, picture.empty() ? nullptr : Make<Sprite>(picture));
}

void Button::OnPressedChanged(bool pressed) {
    m_pressed = pressed;
    ShowLook();
}

void Button::ShowLook() {
    // Disabled outranks pressed, so a button disabled under a finger looks disabled.
    const Node* wanted = GetLook(!IsEnabled() ? Look::Disabled : m_pressed ? Look::Pressed : Look::Normal);
    const Node* shown = wanted ? wanted : GetLook(Look::Normal);
    for (Node* look : m_looks) {
        if (look) look->SetVisible(look == shown);
    }
}

Sprite* MakeHalfImageLook(const std::string& captionPicture, const std::string& halfPicture) {
    constexpr float kOverlap = 1;
    auto* look = Make<Sprite>();
    look->SetCascadeOpacity(true);
    auto* left = look->AddNew<Sprite>(halfPicture);
    left->SetAnchor(kBottomLeft);
    // With a half 40 wide, the look is 80 wide, the mirror image starts at 39 and the caption is
    // centred at 40.
    look->SetSize({2 * left->Width(), left->Height()});
    auto* right = look->AddNew<Sprite>(halfPicture);
    right->SetFlippedX(true);
    right->PlaceAt({left->Width() - kOverlap, 0}, kBottomLeft);
    look->AddNew<Sprite>(captionPicture)->SetPosition(look->GetSize().Center());
    return look;
}

CheckBox::CheckBox(const std::string& boxPicture, const std::string& markPicture)
    : Button({.normal = boxPicture}), m_mark(AddNew<Sprite>(markPicture)) {
    m_mark->SetPosition(GetSize().Center());
    SetChecked(false);
}

void CheckBox::OnTapped() {
    SetChecked(!IsChecked());
    // The state has changed before the handler runs, and the copy lets a handler replace itself.
    if (const auto handler = m_onChange) handler(IsChecked());
}

}  // namespace engine
