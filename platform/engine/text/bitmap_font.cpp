/*
 * Builds a font's map from characters to frames and advances, either from a JSON file that places
 * each glyph or from a picture cut into equal cells. Both ways return a font object even on
 * failure, so callers need no null check, only to expect missing glyphs. The pictures come from
 * the shared cache.
 */
#include "platform/engine/text/bitmap_font.h"

#include "common/utf8.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

bool ReadFont(const Json::Value& root, const std::string& fontFile, BitmapFont& font) {
    if (!root["picture"].isString() || !root["glyphs"].isObject()) return false;
    font.lineHeight = root["lineHeight"].asInt();
    const Frame* picture = Pictures::Shared().LoadFile(NameBeside(fontFile, root["picture"].asString()));
    if (!picture) return true;  // The picture has been reported; the font file itself is sound.
    for (const std::string& name : root["glyphs"].getMemberNames()) {
        const Json::Value& glyph = root["glyphs"][name];
        // Five numbers a glyph: [10, 0, 8, 12, 9] is a frame 8 wide and 12 high at (10, 0), after
        // which the text moves on by 9.
        const PixelRect area{glyph[0].asInt(), glyph[1].asInt(), glyph[2].asInt(), glyph[3].asInt()};
        const Ref<Frame> frame = picture->Cut(area);
        std::string_view character = name;
        // An empty area is a legitimate blank, such as a space; an area with a size that cannot be
        // cut from the picture is damage.
        if (character.empty() || (!frame && !area.IsEmpty())) return false;
        font.glyphs[common::TakeUtf8Character(character)] = {frame, glyph[4].asInt()};
    }
    return true;
}

}  // namespace

Ref<BitmapFont> BitmapFont::Load(const std::string& fontFile) {
    Ref<BitmapFont> font = new BitmapFont;
    const auto read = [&](const Json::Value& root) { return ReadFont(root, fontFile, *font); };
    // Drops the glyphs read before the fault was met, so that a font is never half loaded.
    if (!ReadJsonFile("bitmap font", fontFile, read)) font->glyphs.clear();
    return font;
}

Ref<BitmapFont> BitmapFont::FromCells(const std::string& picture, Size cell, char firstCharacter) {
    Ref<BitmapFont> font = new BitmapFont;
    if (!Image::IsUsableSize(cell)) return font;
    const auto width = static_cast<int>(cell.width);
    const auto height = static_cast<int>(cell.height);
    font->lineHeight = height;
    // Set before the picture is looked for, so that text keeps its width even if the picture is
    // missing.
    font->missingAdvance = width;
    const Frame* cells = Pictures::Shared().Find(picture);
    if (!cells) return font;
    // Goes through unsigned char so that a character above 127 does not turn into a huge code
    // where char is signed.
    char32_t character = static_cast<unsigned char>(firstCharacter);
    // Only whole cells count, row by row. A picture of 100 by 32 with cells of 16 by 16 starting
    // at '0' gives two rows of six: the second begins at '6', and the last 4 columns go unused.
    for (int y = 0; y + height <= cells->Area().height; y += height) {
        for (int x = 0; x + width <= cells->Area().width; x += width) {
            font->glyphs[character++] = {cells->Cut({x, y, width, height}), width};
        }
    }
    return font;
}

}  // namespace engine
