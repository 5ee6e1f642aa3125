#include "platform/engine/drawing/resample.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/engine/core/transform.h"

namespace engine {
namespace {

using Pixel = std::uint32_t;

constexpr int kAlphaShift = 24;
constexpr int kWeightBits = 8;
constexpr Pixel kWholeWeight = 1U << kWeightBits;
constexpr float kHalveBelowScale = 0.45F;
constexpr int kFixedBits = 16;
constexpr float kFixedOne = 1 << kFixedBits;

// Mixes two channels at a time; the weight is that of `second`.
inline Pixel Mix(Pixel first, Pixel second, Pixel weight) {
    constexpr Pixel kEvenChannels = 0x00FF00FF;
    const Pixel rest = kWholeWeight - weight;
    const Pixel even = ((first & kEvenChannels) * rest + (second & kEvenChannels) * weight) >> kWeightBits;
    const Pixel odd = ((first >> 8) & kEvenChannels) * rest + ((second >> 8) & kEvenChannels) * weight;
    return (even & kEvenChannels) | (odd & ~kEvenChannels);
}

// Each colour counts by its alpha, or the hidden colour of transparent pixels would darken every edge.
inline Pixel MixByAlpha(Pixel first, Pixel second, Pixel weight) {
    constexpr Pixel kColorBits = 0x00FFFFFF;
    if ((first ^ second) <= kColorBits) return Mix(first, second, weight);
    const Pixel secondShare = (second >> kAlphaShift) * weight;
    const Pixel total = (first >> kAlphaShift) * (kWholeWeight - weight) + secondShare;
    if (total == 0) return 0;
    return (Mix(first, second, secondShare * kWholeWeight / total) & kColorBits) |
           (total >> kWeightBits << kAlphaShift);
}

// Reads a frame between its pixels. Beyond its edges it goes on as it ends, or is transparent.
class Sampler {
public:
    Sampler(const Frame& frame, bool extendEdges)
        : m_origin(&frame.GetImage().Row(frame.Area().y)[static_cast<std::size_t>(frame.Area().x)]),
          m_stride(frame.GetImage().Width()),
          m_width(frame.Area().width),
          m_height(frame.Area().height),
          m_painted(extendEdges ? PixelRect{0, 0, m_width, m_height} : frame.PaintedArea()),
          m_extendEdges(extendEdges) {}

    // In fixed point.
    Pixel At(std::int64_t u, std::int64_t v) const {
        const std::int64_t x = u >> kFixedBits;
        const std::int64_t y = v >> kFixedBits;
        const Pixel across = static_cast<Pixel>(u >> (kFixedBits - kWeightBits)) % kWholeWeight;
        const Pixel down = static_cast<Pixel>(v >> (kFixedBits - kWeightBits)) % kWholeWeight;
        if (x >= 0 && y >= 0 && x + 1 < m_width && y + 1 < m_height) {
            const Pixel* upper = m_origin + y * m_stride + x;
            const Pixel* lower = upper + m_stride;
            // Clear or plain areas, where the mix would give the same pixel again.
            if (upper[0] == upper[1] && lower[0] == lower[1] && upper[0] == lower[0]) return upper[0];
            return MixByAlpha(MixByAlpha(upper[0], upper[1], across), MixByAlpha(lower[0], lower[1], across), down);
        }
        // All four lie beyond the edges. A turned picture has much of that around it.
        if (!m_extendEdges && (x < -1 || y < -1 || x >= m_width || y >= m_height)) return 0;
        return MixByAlpha(MixByAlpha(Read(x, y), Read(x + 1, y), across),
                          MixByAlpha(Read(x, y + 1), Read(x + 1, y + 1), across), down);
    }

    // The pixels of a row, from `start` in steps of `step`, that may be other than transparent: [first, last). A
    // picture that goes on past its edges is read everywhere; any other is transparent a pixel beyond its painted area.
    std::pair<int, int> Reach(std::int64_t startU, std::int64_t stepU, std::int64_t startV, std::int64_t stepV,
                              int count) const {
        if (m_extendEdges) return {0, count};
        if (m_painted.IsEmpty()) return {0, 0};
        constexpr std::int64_t kPixel = std::int64_t{1} << kFixedBits;
        const auto [firstU, lastU] =
            Within(startU, stepU, (m_painted.x - 1) * kPixel, m_painted.Right() * kPixel, count);
        const auto [firstV, lastV] =
            Within(startV, stepV, (m_painted.y - 1) * kPixel, m_painted.Bottom() * kPixel, count);
        const int first = std::max(firstU, firstV);
        return {first, std::max(first, std::min(lastU, lastV))};
    }

private:
    static std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
        return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
    }

    // The x in [0, count) for which low <= start + x * step < high, as [first, last).
    static std::pair<int, int> Within(std::int64_t start, std::int64_t step, std::int64_t low, std::int64_t high,
                                      int count) {
        if (step == 0) return low <= start && start < high ? std::pair(0, count) : std::pair(0, 0);
        std::int64_t first = 0;
        std::int64_t last = 0;
        if (step > 0) {
            first = -FloorDivide(start - low, step);
            last = -FloorDivide(start - high, step);
        } else {
            first = FloorDivide(start - high, -step) + 1;
            last = FloorDivide(start - low, -step) + 1;
        }
        const auto clamped = [count](std::int64_t x) {
            return static_cast<int>(std::clamp<std::int64_t>(x, 0, count));
        };
        return {clamped(first), clamped(last)};
    }

    Pixel Read(std::int64_t x, std::int64_t y) const {
        const auto insideX = std::clamp<std::int64_t>(x, 0, m_width - 1);
        const auto insideY = std::clamp<std::int64_t>(y, 0, m_height - 1);
        return m_extendEdges || (insideX == x && insideY == y) ? m_origin[insideY * m_stride + insideX] : 0;
    }

    const Pixel* m_origin;
    std::int64_t m_stride;
    int m_width;
    int m_height;
    PixelRect m_painted;
    bool m_extendEdges;
};

std::int64_t ToFixed(float value) {
    return std::llround(value * kFixedOne);
}

void Paint(const Frame& source, const Warp& warp, Image& target, const PixelRect& area) {
    const Sampler sampler(source, warp.IsUpright());
    const Point halfPixel(0.5, 0.5);
    const Transform toSource = Transform::Translation(source.GetSize().Center() - halfPixel) *
                               Transform{warp.a, warp.b, warp.c, warp.d}.Inverse() *
                               Transform::Translation(halfPixel - Size(area.width, area.height).Center());
    const std::int64_t stepU = ToFixed(toSource.a);
    const std::int64_t stepV = ToFixed(toSource.b);
    for (int y = 0; y < area.height; ++y) {
        const Point start = toSource.Apply(Point(0, y));
        const std::int64_t u = ToFixed(start.x);
        const std::int64_t v = ToFixed(start.y);
        Pixel* row = target.Row(area.y + y).data() + area.x;
        const auto [first, last] = sampler.Reach(u, stepU, v, stepV, area.width);
        std::fill(row, row + first, 0);
        for (int x = first; x < last; ++x) row[x] = sampler.At(u + x * stepU, v + x * stepV);
        std::fill(row + last, row + area.width, 0);
    }
}

}  // namespace

Ref<Frame> Resample(const Frame& source, const Warp& warp, int width, int height) {
    // Below half size, reading between four pixels would skip some; halving first takes them all in.
    const PixelRect& area = source.Area();
    if (std::max(std::hypot(warp.a, warp.b), std::hypot(warp.c, warp.d)) < kHalveBelowScale && area.width > 1 &&
        area.height > 1) {
        const Ref<Image> half = new Image(area.width / 2, area.height / 2);
        Stretch(source, *half, {0, 0, half->Width(), half->Height()});
        const float across = source.GetSize().width / static_cast<float>(half->Width());
        const float down = source.GetSize().height / static_cast<float>(half->Height());
        return Resample(Frame(half), {warp.a * across, warp.b * across, warp.c * down, warp.d * down}, width, height);
    }
    const Ref<Image> image = new Image(width, height);
    Paint(source, warp, *image, {0, 0, width, height});
    return new Frame(image);
}

void Stretch(const Frame& source, Image& target, const PixelRect& area) {
    if (area.IsEmpty()) return;
    const Size to(area.width, area.height);
    Paint(source, {.a = to.width / source.GetSize().width, .d = to.height / source.GetSize().height}, target, area);
}

}  // namespace engine
