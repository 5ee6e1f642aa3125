#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
