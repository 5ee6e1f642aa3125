// Characters as frames of a picture. A font that cannot be loaded has no glyphs.
#pragma once

#include <map>
#include <string>

#include "platform/engine/resources/frame.h"

namespace engine {

struct BitmapFont : Object {
    struct Glyph {
        Ref<Frame> frame;  // Null for a blank.
        int advance = 0;
    };

    static Ref<BitmapFont> Load(const std::string& fontFile);
    static Ref<BitmapFont> FromCells(const std::string& picture, Size cell, char firstCharacter);

    std::map<char32_t, Glyph> glyphs;
    int lineHeight = 0;
    int missingAdvance = 0;
};

}  // namespace engine
