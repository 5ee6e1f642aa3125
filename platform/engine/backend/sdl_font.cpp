/*
 * Opens TrueType fonts through SDL_ttf, and measures and draws single lines of text with them. Get
 * picks the file, falling back to the default font, and keeps one font for each path and whole
 * point size. A font that fails to open is kept as well, and answers with zero sizes and no image.
 */
#include <SDL_ttf.h>

#include <cmath>
#include <map>

#include "platform/engine/backend/surface.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/file_paths.h"
#include "platform/engine/text/font.h"

namespace engine {
namespace {

constexpr const char* kDefaultFontFile = "fonts/default.ttc";

class SdlFont : public Font {
public:
    SdlFont(const std::string& path, int size) {
        if (TTF_WasInit() || TTF_Init() == 0) m_font.reset(TTF_OpenFont(path.c_str(), size));
    }

    bool IsOpen() const { return m_font != nullptr; }
    int LineHeight() const override { return m_font ? TTF_FontHeight(m_font.get()) : 0; }

    int Width(const std::string& line) const override {
        int width = 0;
        if (m_font && !line.empty()) TTF_SizeUTF8(m_font.get(), line.c_str(), &width, nullptr);
        return width;
    }

    int CountFitting(const std::string& line, int width) const override {
        // Without an open font the whole line counts as fitting.
        int count = static_cast<int>(line.size());
        if (m_font && !line.empty()) TTF_MeasureUTF8(m_font.get(), line.c_str(), width, nullptr, &count);
        return count;
    }

    Ref<Image> Render(const std::string& line) const override {
        constexpr SDL_Color kInk{255, 255, 255, 255};
        if (!m_font || line.empty()) return nullptr;
        return CopyOf(Surface(TTF_RenderUTF8_Blended(m_font.get(), line.c_str(), kInk)).get());
    }

private:
    std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> m_font{nullptr, TTF_CloseFont};
};

}  // namespace

Font& Font::Get(const std::string& name, float size) {
    // Never freed, so the references handed out stay good until the program ends.
    static auto* fonts = new std::map<std::pair<std::string, int>, SdlFont>;
    const std::string ownFile = "fonts/" + name + ".ttf";
    const std::string file = FilePaths::Shared().Find(ownFile).empty() ? kDefaultFontFile : ownFile;
    const std::string path = FilePaths::Shared().Find(file);
    // Sizes that round alike share a font: 17.5 and 18 both give 18.
    const auto points = static_cast<int>(std::lround(size));
    // Opens the file only when the key is new; a failed opening is not tried again, but reported
    // at each call.
    SdlFont& font = fonts->try_emplace({path, points}, path, points).first->second;
    if (!font.IsOpen()) ReportBadResource("font", file);
    return font;
}

}  // namespace engine
