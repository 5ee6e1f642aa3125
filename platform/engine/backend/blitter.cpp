/*
 * Draws a list of strokes, bottom first, while sparing the pixels that a later opaque stroke
 * hides. All strokes are planned before one is drawn, because a job must know the covers that lie
 * above it; each job then draws its area less those covers, as a fill or as a copy or blend of a
 * cached picture. Jobs point to the strokes and to the cached textures, so they hold good only
 * within one Draw, and textures are dropped only after the last job.
 */
#include "platform/engine/backend/blitter.h"

#include "platform/engine/backend/blend.h"
#include "platform/engine/drawing/covers.h"

namespace engine {

Blitter::Blitter(int width)
    : m_fillRow(new Image(width, 1)), m_fillSurface(ViewOf(*m_fillRow, m_fillRow->Bounds(), Alpha::Ignore)) {
    SDL_SetSurfaceBlendMode(m_fillSurface.get(), SDL_BLENDMODE_BLEND);
}

void Blitter::Draw(std::span<const Stroke> strokes, const PixelRect& damage) {
    if (!m_target) return;
    // Lies beneath the strokes, so that damage which they leave bare or show through becomes black
    // instead of keeping the last frame's pixels.
    const Stroke ground{.target = damage, .visible = damage, .color = kBlack};
    m_jobs.clear();
    m_covers.clear();
    Plan(ground, damage);
    for (const Stroke& stroke : strokes) Plan(stroke, damage);
    for (const Job& job : m_jobs) DrawUncovered(job);
    DropUnusedTextures();
}

// The texture is marked as used before the area is tested: a picture outside the damage is still
// on screen, and would otherwise be dropped and resampled when next touched.
void Blitter::Plan(const Stroke& stroke, const PixelRect& damage) {
    Texture* texture = stroke.frame ? &TextureFor(stroke) : nullptr;
    if (texture) texture->used = true;
    const PixelRect area = stroke.visible.Intersection(damage);
    if (area.IsEmpty()) return;
    // Only what surely hides everything beneath it may become a cover: a fill or a picture's
    // opaque core, at full opacity and not cut to a region.
    if (stroke.opacity == kOpaque && !stroke.region) {
        const PixelRect core = texture ? texture->warped->OpaqueCore().MovedBy(stroke.target.x, stroke.target.y) : area;
        if (const PixelRect cover = core.Intersection(area); IsWorthCuttingOut(cover)) m_covers.push_back(cover);
    }
    // The count is taken after the stroke's own cover is listed, so that it is not cut out of
    // itself. With two covers listed, a stroke that adds a third gets 3, and one that adds none
    // gets 2.
    m_jobs.push_back({&stroke, texture, area, m_covers.size()});
}

// A null source marks an entry that the lookup has just made and that is still to be filled. Map
// entries do not move when others are added, so the pointers in earlier jobs stay good.
Blitter::Texture& Blitter::TextureFor(const Stroke& stroke) {
    Texture& texture = m_textures[{stroke.frame, stroke.warp}];
    if (texture.source) return texture;
    texture.source = stroke.frame;
    texture.warped = stroke.warp == Warp{}
                         ? stroke.frame
                         : Resample(*stroke.frame, stroke.warp, stroke.target.width, stroke.target.height);
    const Frame& warped = *texture.warped;
    texture.surface = ViewOf(warped.GetImage(), warped.Area(), warped.IsOpaque() ? Alpha::Ignore : Alpha::Use);
    // A picture opaque throughout needs no core, since BlitWhole copies it anyway. The view is
    // placed within the image, hence the move by the area's corner, while coreArea stays relative
    // to the picture.
    if (const PixelRect core = warped.OpaqueCore(); !warped.IsOpaque() && IsWorthCuttingOut(core)) {
        texture.core = ViewOf(warped.GetImage(), core.MovedBy(warped.Area().x, warped.Area().y), Alpha::Ignore);
        texture.coreArea = core;
        SDL_SetSurfaceBlendMode(texture.core.get(), SDL_BLENDMODE_NONE);
    }
    return texture;
}

void Blitter::DrawUncovered(const Job& job) {
    m_parts.clear();
    AppendUncovered(job.area, std::span(m_covers).subspan(job.firstCoverAbove), m_parts);
    for (const PixelRect& part : m_parts) {
        if (!job.stroke->region) {
            DrawPiece(job, part);
            continue;
        }
        // The region's rectangles are in canvas coordinates, like the parts; those that miss the
        // part come out empty and DrawPiece skips them.
        for (const PixelRect& rect : job.stroke->region->rects) DrawPiece(job, rect.Intersection(part));
    }
}

void Blitter::DrawPiece(const Job& job, const PixelRect& piece) {
    if (piece.IsEmpty()) return;
    if (job.texture) {
        Blit(*job.stroke, *job.texture, piece);
    } else {
        Fill(job.stroke->color, job.stroke->opacity, piece);
    }
}

// Blending an opaque pixel gives that pixel, so the opaque middle of an untinted picture is copied.
void Blitter::Blit(const Stroke& stroke, const Texture& texture, const PixelRect& piece) {
    const PixelRect core = texture.coreArea.MovedBy(stroke.target.x, stroke.target.y);
    // A tint or a lower opacity changes the opaque pixels too, so then the core cannot simply be
    // copied.
    if (!texture.core || stroke.opacity != kOpaque || stroke.color != kWhite ||
        !IsWorthCuttingOut(core.Intersection(piece))) {
        return BlitWhole(stroke, texture, piece);
    }
    m_aroundCore.clear();
    AppendUncovered(piece, std::span(&core, 1), m_aroundCore);
    // The piece came back uncut, so drawing what is around the core would draw over the copied
    // middle again.
    if (m_aroundCore.size() == 1 && m_aroundCore.front() == piece) return BlitWhole(stroke, texture, piece);

    const PixelRect copied = core.Intersection(piece);
    const SDL_Rect from{copied.x - core.x, copied.y - core.y, copied.width, copied.height};
    SDL_Rect to = ToSdl(copied);
    SDL_BlitSurface(texture.core.get(), &from, m_target.get(), &to);
    for (const PixelRect& rest : m_aroundCore) BlitWhole(stroke, texture, rest);
}

void Blitter::BlitWhole(const Stroke& stroke, const Texture& texture, const PixelRect& piece) {
    SDL_Surface* surface = texture.surface.get();
    // From canvas to picture coordinates: a piece at x 120 of a stroke at x 100 starts at the
    // picture's column 20.
    const SDL_Rect from{piece.x - stroke.target.x, piece.y - stroke.target.y, piece.width, piece.height};
    SDL_Rect to = ToSdl(piece);
    const bool covers = stroke.opacity == kOpaque && texture.warped->IsOpaque();
    // The same pixels as SDL's blend, several at a time.
    const bool plainBlend = !covers && stroke.opacity == kOpaque && stroke.color == kWhite;
    if (plainBlend && BlendPixels(*surface, from, *m_target, to)) return;
    // Mode, tint and opacity stay with the surface, and strokes that share a texture may differ in
    // them, so they are set anew before each blit.
    SDL_SetSurfaceBlendMode(surface, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(surface, stroke.color.r, stroke.color.g, stroke.color.b);
    SDL_SetSurfaceAlphaMod(surface, static_cast<Uint8>(stroke.opacity));
    SDL_BlitSurface(surface, &from, m_target.get(), &to);
}

void Blitter::Fill(Color color, int opacity, const PixelRect& piece) {
    const Uint32 pixel = SDL_MapRGB(m_target->format, color.r, color.g, color.b);
    if (opacity == kOpaque) {
        const SDL_Rect area = ToSdl(piece);
        SDL_FillRect(m_target.get(), &area, pixel);
        return;
    }
    // SDL blends no fill onto a surface, but it blends a row of colour quickly.
    SDL_FillRect(m_fillSurface.get(), nullptr, pixel);
    SDL_SetSurfaceAlphaMod(m_fillSurface.get(), static_cast<Uint8>(opacity));
    // The piece may be no wider than the canvas width given to the constructor, or the row would
    // be too short for it.
    const SDL_Rect row{0, 0, piece.width, 1};
    for (int y = piece.y; y < piece.Bottom(); ++y) {
        SDL_Rect to{piece.x, y, piece.width, 1};
        SDL_BlitSurface(m_fillSurface.get(), &row, m_target.get(), &to);
    }
}

void Blitter::DropUnusedTextures() {
    std::erase_if(m_textures, [](const auto& entry) { return !entry.second.used; });
    // Clears the marks of those that remain, so that the next Draw has to claim them again.
    for (auto& [key, texture] : m_textures) texture.used = false;
}

}  // namespace engine
