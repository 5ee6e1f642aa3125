// A label that takes typed text at its end while the keyboard is attached to it. One field has the keyboard at a time.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/text/label.h"

namespace engine {

enum class InputKind { Text = 0, Number = 1, Password = 2 };

// Every entry is optional. A `may...` is asked first and vetoes with false; the others hear of what was done.
struct TextFieldDelegate {
    std::function<bool()> mayAttach;
    std::function<bool()> mayDetach;
    std::function<bool(const std::string& inserted)> mayInsert;
    std::function<bool(const std::string& deleted)> mayDelete;
    std::function<void()> attached;
    std::function<void()> detached;
    std::function<void()> inserted;
    std::function<void()> deleted;
};

class TextField : public Label {
public:
    TextField(std::string placeholder, const std::string& fontName, float fontSize);
    ~TextField() override;

    // The field that has the keyboard, if any.
    static TextField* Focused();

    TextFieldDelegate& Delegate() { return m_delegate; }
    void SetPlaceholder(std::string placeholder);
    void SetPlaceholderColor(Color color) { ChangeShown(m_placeholderColor, color); }
    // Shown in place of each character; empty shows the text itself.
    void SetMask(std::string mask);
    // In characters; 0 is no limit. It binds typing, not SetText.
    void SetMaxLength(int characters) { m_maxLength = characters; }
    // A number field takes digits only, a password field printable ASCII only.
    void SetInputKind(InputKind kind) { m_inputKind = kind; }
    int CharacterCount() const;

    // Each answers whether the keyboard is now as asked. Leaving the stage gives it up without telling the delegate.
    bool AttachKeyboard();
    bool DetachKeyboard();
    bool HasKeyboard() const { return Focused() == this; }

    // What the keyboard sends. A line break ends the input and detaches the keyboard.
    void Insert(std::string_view text);
    void DeleteBackward();

protected:
    std::string ShownText() const override;
    Color ShownColor() const override { return Text().empty() ? m_placeholderColor : GetColor(); }
    void OnStageChanged() override;
    void OnTapped() override { AttachKeyboard(); }

private:
    static constexpr Color kPlaceholderGrey{127, 127, 127};

    std::string Acceptable(std::string_view text) const;

    TextFieldDelegate m_delegate;
    std::string m_placeholder;
    Color m_placeholderColor = kPlaceholderGrey;
    std::string m_mask;
    int m_maxLength = 0;
    InputKind m_inputKind = InputKind::Text;
};

}  // namespace engine
