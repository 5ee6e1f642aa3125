// A small picture in each format that the engine decodes, made on the spot.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/resources/picture_header.h"

namespace test {

struct SmallPicture {
    engine::PictureFormat format;
    std::string bytes;
    int width = 0;
    int height = 0;
};

// In colours, with alpha and a ragged width where the format has them.
std::vector<SmallPicture> SmallPictures();

}  // namespace test
