#include <gtest/gtest.h>

#include <algorithm>

#include "common/byte_writer.h"
#include "platform/engine/resources/image.h"
#include "tests/support/stage/small_pictures.h"

namespace engine {
namespace {

TEST(PictureHeader, GivesTheSizeThatEachFormatDeclaresAndNothingForACutHeader) {
    constexpr size_t kShorterThanAnyHeader = 12;
    const std::vector<test::SmallPicture> pictures = test::SmallPictures();
    ASSERT_EQ(pictures.size(), 4u);
    for (const auto& [format, bytes, width, height] : pictures) {
        SCOPED_TRACE(bytes.substr(0, 4));
        const std::optional<Size> size = DeclaredSize(format, common::AsBytes(bytes));
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, width);
        EXPECT_EQ(size->height, height);
        EXPECT_FALSE(DeclaredSize(format, common::AsBytes(bytes).first(kShorterThanAnyHeader)));
        EXPECT_TRUE(Image::FromBytes(bytes));
    }
}

// The decoders would allocate for the whole picture before they find that the data is missing.
TEST(PictureHeader, APictureThatDeclaresASideBeyondTheBoundIsNotDecoded) {
    constexpr size_t kJpegSidesOffset = 5, kBmpHeightOffset = 22;
    constexpr uint16_t kWideJpeg = 60000;
    constexpr int32_t kTallBmp = INT32_MIN + 5;
    for (test::SmallPicture& picture : test::SmallPictures()) {
        std::string& bytes = picture.bytes;
        if (picture.format == PictureFormat::Jpeg) {
            const size_t frame = bytes.find("\xFF\xC0");
            ASSERT_NE(frame, bytes.npos);
            const std::string sides(common::AsText(common::ByteWriter().U16(kWideJpeg).U16(kWideJpeg).View()));
            bytes.replace(frame + kJpegSidesOffset, sides.size(), sides);
        } else if (picture.format == PictureFormat::Bmp) {
            const std::string height(
                common::AsText(common::ByteWriter(common::ByteOrder::Little).I32(kTallBmp).View()));
            bytes.replace(kBmpHeightOffset, height.size(), height);
        } else {
            continue;
        }
        EXPECT_FALSE(Image::FromBytes(bytes)) << static_cast<int>(picture.format);
    }
}

// Its decoder would write a line of its own, which names no file, beside the one that names the picture. A picture
// that lacks only its end chunk, or whose end chunk is damaged, is decoded as before: the decoder does not read it.
TEST(PictureHeader, APngCutShortOrDamagedIsNotDecodedAndItsDecoderSaysNothing) {
    const std::vector<test::SmallPicture> pictures = test::SmallPictures();
    const auto png = std::ranges::find(pictures, PictureFormat::Png, &test::SmallPicture::format);
    ASSERT_NE(png, pictures.end());
    const std::string& whole = png->bytes;
    constexpr std::size_t kEndChunk = 12;
    const std::size_t data = whole.find("IDAT") + 4;
    const auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
        return bytes;
    };
    struct Case {
        std::string bytes;
        bool decoded;
    };
    const Case cases[] = {
        {whole.substr(0, data + 4), false},
        {whole.substr(0, whole.size() - kEndChunk - 1), false},
        {flipped(data), false},
        {flipped(whole.find("IHDR") + 7), false},  // the width, still within the bound
        {whole.substr(0, whole.size() - kEndChunk), true},
        {whole.substr(0, whole.size() - 1), true},
        {flipped(whole.size() - 1), true},
    };
    testing::internal::CaptureStderr();
    for (const Case& each : cases) {
        EXPECT_EQ(Image::FromBytes(each.bytes) != nullptr, each.decoded) << &each - cases;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
