#include "platform/engine/resources/picture_header.h"

#include <zlib.h>

#include <cstdlib>

#include "common/byte_reader.h"

namespace engine {
namespace {

using common::ByteOrder;
using common::ByteReader;

std::optional<Size> SizeIf(const ByteReader& in, int64_t width, int64_t height) {
    return in.Ok() ? std::optional(Size(width, height)) : std::nullopt;
}

// The signature, the length and type of the first chunk, which must be the header.
std::optional<Size> PngSize(ByteReader in) {
    constexpr size_t kBeforeHeaderFields = 16;
    in.Skip(kBeforeHeaderFields);
    const uint32_t width = in.U32();
    return SizeIf(in, width, in.U32());
}

// The markers up to the first start of frame.
std::optional<Size> JpegSize(ByteReader in) {
    constexpr uint8_t kMarker = 0xFF, kFirstFrame = 0xC0, kLastFrame = 0xCF;
    constexpr uint8_t kHuffmanTables = 0xC4, kExtension = 0xC8, kArithmeticTables = 0xCC;
    constexpr uint8_t kFirstRestart = 0xD0, kEndOfImage = 0xD9, kTemporary = 0x01;
    in.Skip(2);  // the start of the image
    while (in.Ok()) {
        if (in.U8() != kMarker) return std::nullopt;
        uint8_t marker = in.U8();
        while (marker == kMarker && in.Ok()) marker = in.U8();
        if (marker == kTemporary || (marker >= kFirstRestart && marker < kEndOfImage)) continue;
        if (marker == kEndOfImage) return std::nullopt;
        const uint16_t length = in.U16();
        const bool isFrame = marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables &&
                             marker != kExtension && marker != kArithmeticTables;
        if (isFrame) {
            in.Skip(1);  // the precision
            const uint16_t height = in.U16();
            return SizeIf(in, in.U16(), height);
        }
        if (length < sizeof length) return std::nullopt;
        in.Skip(length - sizeof length);
    }
    return std::nullopt;
}

// The file header, then an information header whose own size tells its kind. Rows run upwards unless the height
// is negative.
std::optional<Size> BmpSize(ByteReader in) {
    constexpr size_t kFileHeaderSize = 14;
    constexpr uint32_t kCoreHeaderSize = 12;
    in.Skip(kFileHeaderSize);
    if (in.U32() == kCoreHeaderSize) {
        const uint16_t width = in.U16();
        return SizeIf(in, width, in.U16());
    }
    const int64_t width = in.I32();
    return SizeIf(in, std::llabs(width), std::llabs(int64_t{in.I32()}));
}

// The signature and the screen, its colours, then blocks up to the first image's descriptor.
std::optional<Size> GifSize(ByteReader in) {
    constexpr size_t kSignatureSize = 6, kScreenSizeSize = 4;
    constexpr uint8_t kHasColourTable = 0x80, kColourTableBits = 0x07;
    constexpr uint8_t kExtension = 0x21, kImage = 0x2C;
    constexpr size_t kColourSize = 3, kImagePositionSize = 4;
    const auto skipColours = [&](uint8_t flags) {
        if (flags & kHasColourTable) in.Skip(kColourSize << ((flags & kColourTableBits) + 1));
    };
    in.Skip(kSignatureSize + kScreenSizeSize);
    const uint8_t flags = in.U8();
    in.Skip(2);  // the background colour and the aspect ratio
    skipColours(flags);
    while (in.Ok()) {
        const uint8_t block = in.U8();
        if (block == kImage) {
            in.Skip(kImagePositionSize);
            const uint16_t width = in.U16();
            return SizeIf(in, width, in.U16());
        }
        if (block != kExtension) return std::nullopt;
        in.Skip(1);  // the label
        for (uint8_t length = in.U8(); length != 0 && in.Ok(); length = in.U8()) in.Skip(length);
    }
    return std::nullopt;
}

// The chunks after the signature, each its length, type, data and check, up to the end chunk, which the decoder does
// not read. A critical chunk is one that the decoder must read, so it takes one whose check fails for damage.
bool IsPngCutShortOrDamaged(ByteReader in) {
    constexpr size_t kSignatureSize = 8, kTypeSize = 4;
    constexpr uint8_t kAncillaryBit = 0x20;  // in the first letter of the type: lower case
    in.Skip(kSignatureSize);
    while (in.Ok() && in.Remaining() > 0) {
        const uint32_t length = in.U32();
        const common::ByteView type = in.Take(kTypeSize);
        if (in.Ok() && common::AsText(type) == "IEND") return false;
        const common::ByteView data = in.Take(length);
        const uint32_t check = in.U32();
        const bool critical = !type.empty() && (type[0] & kAncillaryBit) == 0;
        if (in.Ok() && critical && crc32_z(crc32_z(0, type.data(), type.size()), data.data(), data.size()) != check) {
            return true;
        }
    }
    return !in.Ok();
}

}  // namespace

std::optional<Size> DeclaredSize(PictureFormat format, std::span<const std::uint8_t> bytes) {
    switch (format) {
        case PictureFormat::Png: return PngSize(ByteReader(bytes));
        case PictureFormat::Jpeg: return JpegSize(ByteReader(bytes));
        case PictureFormat::Bmp: return BmpSize(ByteReader(bytes, ByteOrder::Little));
        case PictureFormat::Gif: return GifSize(ByteReader(bytes, ByteOrder::Little));
    }
    return std::nullopt;
}

bool IsCutShortOrDamaged(PictureFormat format, std::span<const std::uint8_t> bytes) {
    return format == PictureFormat::Png && IsPngCutShortOrDamaged(ByteReader(bytes));
}

}  // namespace engine
