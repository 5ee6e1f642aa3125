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
// that lacks only its end chunk is decoded as before.
TEST(PictureHeader, APngCutShortIsNotDecodedAndItsDecoderSaysNothing) {
    const std::vector<test::SmallPicture> pictures = test::SmallPictures();
    const auto png = std::ranges::find(pictures, PictureFormat::Png, &test::SmallPicture::format);
    ASSERT_NE(png, pictures.end());
    const std::string& bytes = png->bytes;
    constexpr std::size_t kEndChunk = 12;
    const std::size_t data = bytes.find("IDAT") - 4;
    testing::internal::CaptureStderr();
    for (const std::size_t length : {data + 12, bytes.size() - kEndChunk - 1}) {
        EXPECT_FALSE(Image::FromBytes(std::string_view(bytes).substr(0, length))) << length;
    }
    for (const std::size_t length : {bytes.size() - kEndChunk, bytes.size() - 1}) {
        EXPECT_TRUE(Image::FromBytes(std::string_view(bytes).substr(0, length))) << length;
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace engine
