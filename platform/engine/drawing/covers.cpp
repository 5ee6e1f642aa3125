/*
 * Cuts a rectangle around one cover after another, and treats each remainder in the same way with
 * the covers that are left.
 */
#include "platform/engine/drawing/covers.h"

#include <array>

namespace engine {
namespace {

// Above, below, left and right of a hole that lies inside the piece.
std::array<PixelRect, 4> Around(const PixelRect& hole, const PixelRect& piece) {
    // Above and below take the full width, left and right just the hole's rows, so no pixel comes
    // twice. A 4 by 5 hole at (2, 3) in a 10 by 10 piece leaves 30, 20, 10 and 20 pixels.
    return {{{piece.x, piece.y, piece.width, hole.y - piece.y},
             {piece.x, hole.Bottom(), piece.width, piece.Bottom() - hole.Bottom()},
             {piece.x, hole.y, hole.x - piece.x, hole.height},
             {hole.Right(), hole.y, piece.Right() - hole.Right(), hole.height}}};
}

}  // namespace

bool IsWorthCuttingOut(const PixelRect& hidden) {
    constexpr int kFewestPixels = 600;
    return hidden.PixelCount() >= kFewestPixels;
}

void AppendUncovered(const PixelRect& piece, std::span<const PixelRect> covers, std::vector<PixelRect>& parts) {
    constexpr int kSmallestShare = 3;  // A third.
    if (piece.IsEmpty()) return;
    for (; IsWorthCuttingOut(piece) && !covers.empty(); covers = covers.subspan(1)) {
        const PixelRect hidden = piece.Intersection(covers.front());
        // Of 900 pixels, a cover must hide at least 300 to be cut out. One passed over here is not
        // tried again on the remainders.
        if (hidden.PixelCount() * kSmallestShare < piece.PixelCount()) continue;
        for (const PixelRect& rest : Around(hidden, piece)) AppendUncovered(rest, covers.subspan(1), parts);
        return;
    }
    parts.push_back(piece);
}

}  // namespace engine
