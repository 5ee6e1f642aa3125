/*
 * Builds the test pictures in memory: the GIF is a fixed byte string, and the others are encoded
 * by SDL from one generated surface. All savers share a signature and a buffer, so a new format
 * needs just one more table entry.
 */
#include "tests/support/stage/small_pictures.h"

#include <SDL_image.h>

namespace test {
namespace {

constexpr int kWidth = 7;
constexpr int kHeight = 5;

// A checker of two colours, one of them transparent, as Pillow writes it: nothing at hand here writes this format.
constexpr char kGif[] =
    "GIF89a\x02\x00\x02\x00\x81\x00\x00\xff\x00\x00\x00\x00\xff\x00\x00\x00\x00\x00\x00\x21\xf9\x04\x01\x00\x00"
    "\x01\x00\x2c\x00\x00\x00\x00\x02\x00\x02\x00\x00\x08\x07\x00\x01\x04\x08\x00\x20\x20\x00\x3b";
constexpr int kGifSide = 2;

using Save = bool (*)(SDL_Surface*, SDL_RWops*);

struct Saver {
    engine::PictureFormat format;
    Save save;
};

// The 0 after the stream tells SDL to leave it open, because its position is still needed after
// saving.
const Saver kSavers[] = {
    {engine::PictureFormat::Png,
     [](SDL_Surface* picture, SDL_RWops* out) { return IMG_SavePNG_RW(picture, out, 0) == 0; }},
    {engine::PictureFormat::Jpeg,
     [](SDL_Surface* picture, SDL_RWops* out) { return IMG_SaveJPG_RW(picture, out, 0, 50) == 0; }},
    {engine::PictureFormat::Bmp,
     [](SDL_Surface* picture, SDL_RWops* out) { return SDL_SaveBMP_RW(picture, out, 0) == 0; }},
};

}  // namespace

std::vector<SmallPicture> SmallPictures() {
    constexpr size_t kRoom = 1 << 16;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    // Four-byte pixels leave no padding between rows, so one index covers them all. The product
    // wraps: pixel 0 is 0x80402010 and pixel 1 is 0x00804020, which varies the alpha too.
    for (int at = 0; at < kWidth * kHeight; ++at) pixels[at] = 0x80402010u * static_cast<uint32_t>(at + 1);

    std::vector<SmallPicture> pictures = {
        {engine::PictureFormat::Gif, std::string(kGif, sizeof kGif - 1), kGifSide, kGifSide}};
    std::string room(kRoom, '\0');
    for (const auto& [format, save] : kSavers) {
        SDL_RWops* out = SDL_RWFromMem(room.data(), static_cast<int>(room.size()));
        // The stream position after saving is the encoded length. A format whose saver fails is
        // left out of the answer.
        if (save(surface, out)) pictures.push_back({format, room.substr(0, SDL_RWtell(out)), kWidth, kHeight});
        SDL_RWclose(out);
    }
    SDL_FreeSurface(surface);
    return pictures;
}

}  // namespace test
