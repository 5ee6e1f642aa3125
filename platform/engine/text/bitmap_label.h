// One line of text whose characters are pictures.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/nodes/node.h"
#include "platform/engine/text/bitmap_font.h"

namespace engine {

// Text in a bitmap font (.fnt), anchored at its centre. Characters that the font lacks are left out.
class BitmapLabel : public Node {
public:
    BitmapLabel(std::string text, const std::string& fontFile);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);

protected:
    BitmapLabel(std::string text, Ref<BitmapFont> font);
    void Paint(Painter& painter, int opacity) override;

private:
    struct PlacedGlyph {
        Frame* frame;
        Point corner;
    };

    std::string m_text;
    Ref<BitmapFont> m_font;
    std::vector<PlacedGlyph> m_glyphs;
};

// Text from a picture of equal cells that holds consecutive characters, anchored at its lower left corner.
// A character that the picture lacks leaves its cell blank.
class CharMapLabel : public BitmapLabel {
public:
    CharMapLabel(std::string text, const std::string& picture, Size cell, char firstCharacter = '0');
};

}  // namespace engine
