/*
 * Edits a field's text from the keyboard and tracks which field has it. Insert and DeleteBackward
 * work out the change, ask the delegate, store the new text through SetText and then report it.
 * AttachKeyboard first takes the keyboard from its present holder, which can refuse. The focus is
 * one pointer shared by all fields.
 */
#include "platform/engine/text/text_field.h"

#include "common/utf8.h"

namespace engine {
namespace {

// Does not own the field, so a field that dies or leaves the stage has to clear it.
TextField* g_focusedField = nullptr;

bool Accepts(InputKind kind, char32_t character) {
    switch (kind) {
        case InputKind::Number: return character >= U'0' && character <= U'9';
        case InputKind::Password: return character >= U' ' && character <= U'~';
        case InputKind::Text: break;
    }
    return character >= U' ' && character != common::kReplacementCharacter;
}

// Both take the delegate's entry by value, because it may replace itself.
template <class... Args>
bool Allows(std::function<bool(const Args&...)> question, const Args&... args) {
    return !question || question(args...);
}

void Tell(std::function<void()> news) {
    if (news) news();
}

}  // namespace

// Label's constructor cannot reach this class's ShownText, so SetPlaceholder lays the text out
// again afterwards.
TextField::TextField(std::string placeholder, const std::string& fontName, float fontSize)
    : Label("", fontName, fontSize) {
    SetPlaceholder(std::move(placeholder));
}

TextField::~TextField() {
    if (HasKeyboard()) g_focusedField = nullptr;
}

TextField* TextField::Focused() {
    return g_focusedField;
}

void TextField::SetPlaceholder(std::string placeholder) {
    m_placeholder = std::move(placeholder);
    LayOut();
}

void TextField::SetMask(std::string mask) {
    m_mask = std::move(mask);
    LayOut();
}

int TextField::CharacterCount() const {
    return static_cast<int>(common::CountUtf8Characters(Text()));
}

// This field's veto comes first, so its refusal leaves the old holder attached. The old holder
// hears of its loss before this one hears of its gain.
bool TextField::AttachKeyboard() {
    if (HasKeyboard()) return true;
    if (!Allows(m_delegate.mayAttach)) return false;
    if (g_focusedField && !g_focusedField->DetachKeyboard()) return false;
    g_focusedField = this;
    Tell(m_delegate.attached);
    return true;
}

bool TextField::DetachKeyboard() {
    if (!HasKeyboard()) return true;
    if (!Allows(m_delegate.mayDetach)) return false;
    g_focusedField = nullptr;
    Tell(m_delegate.detached);
    return true;
}

void TextField::Insert(std::string_view text) {
    // Only what precedes the first line break is used, and the rest is dropped.
    const std::size_t lineBreak = text.find('\n');
    const std::string accepted = Acceptable(text.substr(0, lineBreak));
    if (!accepted.empty() && Allows(m_delegate.mayInsert, accepted)) {
        SetText(Text() + accepted);
        Tell(m_delegate.inserted);
    }
    if (lineBreak != std::string_view::npos) DetachKeyboard();
}

void TextField::DeleteBackward() {
    if (Text().empty()) return;
    // Cuts a whole character, not a byte: "né" keeps "n", and mayDelete gets both bytes of "é".
    std::string kept(common::CutUtf8ToCharacters(Text(), common::CountUtf8Characters(Text()) - 1));
    if (!Allows(m_delegate.mayDelete, Text().substr(kept.size()))) return;
    SetText(std::move(kept));
    Tell(m_delegate.deleted);
}

std::string TextField::ShownText() const {
    if (Text().empty()) return m_placeholder;
    if (m_mask.empty()) return Text();
    std::string masked;
    for (int left = CharacterCount(); left > 0; --left) masked += m_mask;
    return masked;
}

void TextField::OnStageChanged() {
    if (!IsOnStage() && HasKeyboard()) g_focusedField = nullptr;
}

// Rejected characters do not count towards the limit: with 3 characters present, a limit of 5 and
// digits only, "1a23" gives "12".
std::string TextField::Acceptable(std::string_view text) const {
    std::string accepted;
    for (int count = CharacterCount(); !text.empty() && (m_maxLength <= 0 || count < m_maxLength);) {
        const char32_t character = common::TakeUtf8Character(text);
        if (!Accepts(m_inputKind, character)) continue;
        common::AppendUtf8(accepted, character);
        ++count;
    }
    return accepted;
}

}  // namespace engine
