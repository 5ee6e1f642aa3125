/*
 * Lays text out once, when it is set, into a list of frames with their corners, so that painting
 * only walks the list. The list holds bare frame pointers, which stay good because m_font keeps
 * the glyphs that own them.
 */
#include "platform/engine/text/bitmap_label.h"

#include "common/utf8.h"
#include "platform/engine/drawing/painter.h"

namespace engine {

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : BitmapLabel(std::move(text), BitmapFont::Load(fontFile)) {
    SetAnchor(kCenter);
}

BitmapLabel::BitmapLabel(std::string text, Ref<BitmapFont> font) : m_font(std::move(font)) {
    SetText(std::move(text));
}

void BitmapLabel::SetText(std::string text) {
    m_text = std::move(text);
    m_glyphs.clear();
    NoteStageChange();
    const auto lineHeight = static_cast<float>(m_font->lineHeight);
    float x = 0;
    for (std::string_view rest = m_text; !rest.empty();) {
        // Takes the character off the front of `rest`, which is what ends the loop.
        const auto found = m_font->glyphs.find(common::TakeUtf8Character(rest));
        // A missing character still advances by missingAdvance: the cell's width for a font made
        // from cells, zero for one loaded from a file.
        const auto glyph =
            found == m_font->glyphs.end() ? BitmapFont::Glyph{nullptr, m_font->missingAdvance} : found->second;
        // A frame 14 high in a line of 20 gets y = 6, so glyphs of different heights end on the
        // same edge.
        if (glyph.frame) m_glyphs.push_back({glyph.frame, {x, lineHeight - glyph.frame->GetSize().height}});
        x += static_cast<float>(glyph.advance);
    }
    SetSize({x, lineHeight});
}

void BitmapLabel::Paint(Painter& painter, int opacity) {
    for (const PlacedGlyph& glyph : m_glyphs) painter.DrawFrame(*glyph.frame, glyph.corner, GetColor(), opacity);
}

CharMapLabel::CharMapLabel(std::string text, const std::string& picture, Size cell, char firstCharacter)
    : BitmapLabel(std::move(text), BitmapFont::FromCells(picture, cell, firstCharacter)) {}

}  // namespace engine
