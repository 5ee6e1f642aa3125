// Finds the face codes in a chat line and leaves a gap for each face. Widths are counted here, not measured.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/settings/emoticons.h"

namespace chat {

inline constexpr int kFaceCount = static_cast<int>(kEmoticonCodes.size());
inline constexpr int kNoFace = -1;

inline constexpr float kWideCharacter = 28;
inline constexpr float kNarrowCharacter = 17;
inline constexpr float kFaceGap = 2 * kNarrowCharacter;

inline std::string FacePicture(int face) {
    return "chat_face_" + std::to_string(face) + ".png";
}

// The face of the longest code that the text starts with, or kNoFace.
int LeadingFace(std::string_view text);

// The room for a text. Its first line may be shorter, and then ends at the right edge like the others.
struct TextArea {
    float width = 0;
    float firstLineWidth = 0;  // 0 or less: the whole width.
    int maxLines = 0;          // 0: any number.

    float WidthOf(int line) const { return line == 0 && firstLineWidth > 0 ? firstLineWidth : width; }
    float IndentOf(int line) const { return width - WidthOf(line); }
    bool HasLine(int line) const { return maxLines == 0 || line < maxLines; }
};

struct FaceSlot {
    int face = kNoFace;
    int line = 0;
    float x = 0;

    bool operator==(const FaceSlot&) const = default;
};

struct PreparedText {
    std::string text;
    std::vector<FaceSlot> faces;
};

// Replaces each code in a UTF-8 text by two spaces. What lies beyond the area's last line stays as it is.
PreparedText ReplaceFaceCodes(std::string_view text, const TextArea& area);

}  // namespace chat
