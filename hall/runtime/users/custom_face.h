// The hall's notice that a user's custom face lies in a file.
#pragma once

#include <optional>
#include <string>

#include "common/bytes.h"

namespace LxGame {

struct CustomFaceNotice {
    // Nothing for a notice that is cut short or whose path is empty or too long.
    static std::optional<CustomFaceNotice> Decode(common::ByteView data);

    // "<path>|<value>,<the word at fileOffset>", or empty when the user shows no face. Nothing unless the path names
    // a readable file under the save directory, which is also where a relative path starts.
    std::optional<std::string> LoadFaceText() const;

    uint32_t uin = 0;
    bool shown = false;
    uint32_t fileOffset = 0;
    int32_t value = 0;
    std::string path;
};

}  // namespace LxGame
