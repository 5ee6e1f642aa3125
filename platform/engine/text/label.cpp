/*
 * Breaks text into lines that fit the box, measures them and draws them into one picture, which is
 * made at the first paint and kept until something changes. A new text or box goes through LayOut,
 * which redoes lines, size and picture; a new alignment drops only the picture, as the lines stay
 * the same. The colour is applied when the picture is drawn and so is not part of it.
 */
#include "platform/engine/text/label.h"

#include <algorithm>
#include <cctype>

#include "common/utf8.h"
#include "platform/engine/drawing/painter.h"
#include "platform/engine/text/font.h"

namespace engine {
namespace {

// Bytes from 0x80 up belong to multi-byte UTF-8 characters and never count as part of a word,
// which is what lets Chinese break between any two characters.
bool IsWordByte(char byte) {
    constexpr unsigned char kFirstNonAscii = 0x80;
    const auto value = static_cast<unsigned char>(byte);
    return value < kFirstNonAscii && std::isalnum(value);
}

// Chinese breaks anywhere; a Latin word or a number moves to the next line whole, unless it fills a line alone.
std::size_t FirstLineLength(const Font& font, const std::string& text, int width) {
    // A width of zero or less means no wrapping; Measure relies on this.
    if (width <= 0 || font.Width(text) <= width) return text.size();
    // At least one character, even if none fits, or the loop in BreakIntoLines would never get
    // through the text.
    const auto fitting = static_cast<std::size_t>(std::max(1, font.CountFitting(text, width)));
    const std::size_t length = common::CutUtf8ToCharacters(text, fitting).size();
    // If 8 characters of "hello world" fit, the cut falls inside "world" and moves back to 6,
    // where the word starts. Reaching 0 means that the word alone overfills the line, and it is
    // cut where the width ends.
    std::size_t wordStart = length;
    while (wordStart > 0 && IsWordByte(text[wordStart]) && IsWordByte(text[wordStart - 1])) --wordStart;
    return wordStart > 0 ? wordStart : length;
}

std::vector<std::string> BreakIntoLines(const Font& font, const std::string& text, int width) {
    std::vector<std::string> lines;
    if (text.empty()) return lines;
    // The bound includes the text's size, so a newline at the end yields one more, empty line:
    // "a\n" makes two.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string rest = text.substr(start, end - start);
        // Runs at least once, so that an empty line between two newlines is kept.
        do {
            const std::size_t length = FirstLineLength(font, rest, width);
            lines.push_back(rest.substr(0, length));
            // Spaces at the break are dropped, so the next line does not start with them. If only
            // spaces are left, the search gives npos and the erase empties the rest.
            rest.erase(0, rest.find_first_not_of(' ', length));
        } while (!rest.empty());
        start = end + 1;
    }
    return lines;
}

Size SizeOfLines(const Font& font, const std::vector<std::string>& lines) {
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, font.Width(line));
    return {width, std::ssize(lines) * font.LineHeight()};
}

// Both kinds of alignment count start, middle, end.
template <class Alignment>
int Indent(Alignment alignment, int slack) {
    // With a slack of 30 the three alignments indent by 0, 15 and 30. The slack may be negative,
    // when the text is larger than the box.
    return slack * static_cast<int>(alignment) / 2;
}

void CopyInto(Image& target, const Image& source, int x, int y) {
    const PixelRect area = target.Bounds().Intersection({x, y, source.Width(), source.Height()});
    if (area.IsEmpty()) return;
    for (int row = area.y; row < area.Bottom(); ++row) {
        std::copy_n(source.Row(row - y).data() + (area.x - x), area.width, target.Row(row).data() + area.x);
    }
}

}  // namespace

Label::Label(std::string text, const std::string& fontName, float fontSize)
    : m_text(std::move(text)), m_font(&Font::Get(fontName, fontSize)) {
    SetAnchor(kCenter);
    LayOut();
}

Size Label::Measure(const std::string& text, const std::string& fontName, float fontSize) {
    const Font& font = Font::Get(fontName, fontSize);
    return SizeOfLines(font, BreakIntoLines(font, text, 0));
}

void Label::SetText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    LayOut();
}

void Label::SetBox(Size box) {
    m_box = box;
    LayOut();
}

void Label::SetAlignment(Align align, VerticalAlign verticalAlign) {
    m_align = align;
    m_verticalAlign = verticalAlign;
    m_picture = nullptr;
    NoteStageChange();
}

void Label::LayOut() {
    m_lines = BreakIntoLines(*m_font, ShownText(), static_cast<int>(m_box.width));
    m_textSize = SizeOfLines(*m_font, m_lines);
    m_picture = nullptr;
    NoteStageChange();
    SetSize(PictureSize());
}

void Label::Paint(Painter& painter, int opacity) {
    // Rasterise depends on this check: it needs at least one line and a size that an image can
    // have.
    if (m_lines.empty() || !Image::IsUsableSize(PictureSize())) return;
    // Put off until now, so that several changes between two paints cost one rendering.
    if (!m_picture) m_picture = Rasterise();
    painter.DrawFrame(*m_picture, {}, ShownColor(), opacity);
}

Size Label::PictureSize() const {
    // Each side is chosen on its own: a box of 200 by 0 wraps at 200 and grows as high as its
    // lines.
    return {m_box.width > 0 ? m_box.width : m_textSize.width, m_box.height > 0 ? m_box.height : m_textSize.height};
}

Ref<Frame> Label::Rasterise() const {
    const Size size = PictureSize();
    const Ref<Image> image = new Image(static_cast<int>(size.width), static_cast<int>(size.height));
    const int lineHeight = m_font->LineHeight();
    // A box shows whole lines only, and at least the first.
    const int shownLines = std::clamp(image->Height() / std::max(lineHeight, 1), 1, LineCount());
    // In a box 50 high with lines of 20, two lines are shown and 10 is left over, so middle
    // alignment starts at 5. A box lower than one line gives a negative slack, and CopyInto clips
    // what sticks out.
    int y = Indent(m_verticalAlign, image->Height() - shownLines * lineHeight);
    for (const std::string& line : std::span(m_lines).first(static_cast<std::size_t>(shownLines))) {
        // An empty line has no ink but still moves y on by a full line.
        if (const auto ink = m_font->Render(line))
            CopyInto(*image, *ink, Indent(m_align, image->Width() - ink->Width()), y);
        y += lineHeight;
    }
    return new Frame(image);
}

}  // namespace engine
