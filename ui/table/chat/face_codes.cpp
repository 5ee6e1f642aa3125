/*
 * Walks a UTF-8 text once from the left, tracking the current line and the width used on it, and
 * swaps each face code for two spaces and a FaceSlot. It writes no line breaks: the caller breaks
 * the result again and has to arrive at the same lines.
 */
#include "ui/table/chat/face_codes.h"

#include <algorithm>

#include "common/utf8.h"
#include "game/settings/user_default.h"

namespace chat {
namespace {

constexpr size_t kShortestCode = 2;
constexpr size_t kLongestCode = 6;
constexpr char32_t kFirstWideCharacter = 0x80;

class Typesetter {
public:
    Typesetter(std::string_view text, const TextArea& area) : m_rest(text), m_area(area) {}

    PreparedText Run() && {
        while (!m_rest.empty() && m_area.HasLine(m_line)) {
            const int face = LeadingFace(m_rest);
            face == kNoFace ? SetCharacter() : SetFace(face);
        }
        m_result.text += m_rest;
        return std::move(m_result);
    }

private:
    void SetCharacter() {
        std::string_view after = m_rest;
        const float width = common::TakeUtf8Character(after) < kFirstWideCharacter ? kNarrowCharacter : kWideCharacter;
        // The character stays in m_rest, so Run meets it again on the next line.
        if (!Fits(width)) return NewLine();
        m_result.text += m_rest.substr(0, m_rest.size() - after.size());
        m_rest = after;
        m_used += width;
    }

    void SetFace(int face) {
        if (!Fits(kFaceGap)) {
            // Fills the line up, or half of the gap would stay on it.
            if (Fits(kNarrowCharacter)) m_result.text += ' ';
            return NewLine();
        }
        m_result.faces.push_back({face, m_line, m_area.IndentOf(m_line) + m_used});
        m_result.text += "  ";
        m_rest.remove_prefix(kEmoticonCodes[static_cast<size_t>(face)].size());
        m_used += kFaceGap;
    }

    // What is too wide for any line gets one to itself.
    bool Fits(float width) const {
        return m_used + width <= m_area.WidthOf(m_line) || (m_used == 0 && m_area.IndentOf(m_line) == 0);
    }

    void NewLine() {
        ++m_line;
        m_used = 0;
    }

    std::string_view m_rest;
    TextArea m_area;
    PreparedText m_result;
    int m_line = 0;
    float m_used = 0;
};

}  // namespace

int LeadingFace(std::string_view text) {
    if (!text.starts_with('/')) return kNoFace;
    // Tries longer starts first, so that a code which begins with a shorter code is found whole.
    // Lengths are in bytes, and a lone slash matches nothing.
    for (size_t length = std::min(text.size(), kLongestCode); length >= kShortestCode; --length) {
        const int face = VADUserDefault::sharedUserDefault()->getFaceIndex(text.substr(0, length));
        if (face != kNoFace) return face;
    }
    return kNoFace;
}

PreparedText ReplaceFaceCodes(std::string_view text, const TextArea& area) {
    return Typesetter(text, area).Run();
}

}  // namespace chat
