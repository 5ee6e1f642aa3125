// Carries out strokes with SDL's software drawing. A scaled, mirrored or turned picture is resampled once and kept for
// as long as it is on screen, so every stroke is a plain copy or blend.
#pragma once

#include <map>
#include <span>
#include <tuple>
#include <vector>

#include "platform/engine/backend/surface.h"
#include "platform/engine/drawing/painter.h"

namespace engine {

class Blitter {
public:
    // For a canvas so wide; it draws nothing until aimed.
    explicit Blitter(int width);

    // Where the strokes go from now on. What was resampled is kept.
    void Aim(Surface target) { m_target = std::move(target); }
    // The strokes are those of the whole frame; only the damaged pixels are touched.
    void Draw(std::span<const Stroke> strokes, const PixelRect& damage);

private:
    struct Texture {
        Ref<Frame> source;
        Ref<Frame> warped;
        Surface surface;
        // The opaque middle of a picture that is not opaque throughout, to be copied rather than blended; may be null.
        Surface core;
        PixelRect coreArea;  // from the picture's top left
        bool used = false;
    };
    using TextureKey = std::tuple<const Frame*, Warp>;

    // A stroke that touches the damage.
    struct Job {
        const Stroke* stroke;
        const Texture* texture;  // Null for a fill.
        PixelRect area;
        std::size_t firstCoverAbove;
    };

    void Plan(const Stroke& stroke, const PixelRect& damage);
    Texture& TextureFor(const Stroke& stroke);
    void DrawUncovered(const Job& job);
    void DrawPiece(const Job& job, const PixelRect& piece);
    void Blit(const Stroke& stroke, const Texture& texture, const PixelRect& piece);
    void BlitWhole(const Stroke& stroke, const Texture& texture, const PixelRect& piece);
    void Fill(Color color, int opacity, const PixelRect& piece);
    void DropUnusedTextures();

    Surface m_target;
    Ref<Image> m_fillRow;
    Surface m_fillSurface;
    std::map<TextureKey, Texture> m_textures;
    // Of use only during Draw, and kept for their memory.
    std::vector<Job> m_jobs;
    std::vector<PixelRect> m_covers;
    std::vector<PixelRect> m_parts;
    std::vector<PixelRect> m_aroundCore;
};

}  // namespace engine
