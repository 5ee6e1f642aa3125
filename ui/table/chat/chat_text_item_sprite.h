// A chat line broken into lines of a fixed width, with pictures in place of its face codes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/text/label.h"
#include "ui/table/base_sprite.h"
#include "ui/table/chat/face_codes.h"

class ChatTextItemSprite : public BaseSprite {
public:
    // The texts are GBK; an empty one gives an empty item. A common item leaves face codes as they are.
    static ChatTextItemSprite* createCommonWordItemWithData(std::string_view text, float width, float fontSize,
                                                            float gap);
    static ChatTextItemSprite* createMixWordItemWithData(std::string_view text, float width, float fontSize, float gap);
    // Two lines, the first of them beside a nick. Where the nick leaves no room, only the second.
    static ChatTextItemSprite* createRecWordItemWithData(std::string_view text, float width, float firstLineWidth,
                                                         float gap);

    ChatTextItemSprite(float width, float fontSize, float gap)
        : m_area{.width = width}, m_fontSize(fontSize), m_gap(gap) {}

    static int getFaceIndexByFaceWord(std::string_view text) { return chat::LeadingFace(text); }
    int LineCount() const { return static_cast<int>(m_lines.size()); }

private:
    enum class Kind { Common, Mixed, Record };

    void initItemCommonWordWithData(std::string_view text);
    void initMixWordItemWithData(std::string_view text);
    void initRecWordItemWithData(std::string_view text, float firstLineWidth);

    // From here on the texts are UTF-8.
    std::string preDealMixItemText(std::string_view text);
    std::string preDealRecMixItemText(std::string_view text, float firstLineWidth);
    void LayOut(std::string_view text);
    void AddLines(std::string_view text);
    std::string_view FittingStart(std::string_view text, int line) const;
    void addOneCommonLabelTTFWithData(std::string_view text);
    void addOneMixLabelTTFWithData(std::string_view text);
    void addOneMixFaceIconWithData(int face, int line, float x);
    float YOf(int line) const { return static_cast<float>(LineCount() - 1 - line) * (m_gap + m_fontSize); }

    Kind m_kind = Kind::Common;
    chat::TextArea m_area;
    float m_fontSize = 0;
    float m_gap = 0;
    std::vector<engine::Label*> m_lines;
    std::vector<chat::FaceSlot> m_faces;
};
