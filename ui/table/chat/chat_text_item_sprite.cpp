/*
 * Turns a GBK chat text into a stack of one-line labels, with face pictures over gaps left in the
 * text. The factories convert to UTF-8, and the mixed and record kinds also pass through
 * chat::ReplaceFaceCodes, which swaps codes for spaces and notes where the pictures go. LayOut
 * then breaks the text by measured width and places labels and pictures last, because their
 * heights depend on the final number of lines.
 */
#include "ui/table/chat/chat_text_item_sprite.h"

#include "common/utf8.h"
#include "ui/table/chat/chat_resources.h"

using namespace engine;

namespace {

constexpr Color kTextColor{144, 49, 1};
constexpr float kBoxExtraHeight = 5;
constexpr int kRecordLines = 2;

}  // namespace

ChatTextItemSprite* ChatTextItemSprite::createCommonWordItemWithData(std::string_view text, float width, float fontSize,
                                                                     float gap) {
    auto* item = Make<ChatTextItemSprite>(width, fontSize, gap);
    item->initItemCommonWordWithData(text);
    return item;
}

ChatTextItemSprite* ChatTextItemSprite::createMixWordItemWithData(std::string_view text, float width, float fontSize,
                                                                  float gap) {
    auto* item = Make<ChatTextItemSprite>(width, fontSize, gap);
    item->initMixWordItemWithData(text);
    return item;
}

ChatTextItemSprite* ChatTextItemSprite::createRecWordItemWithData(std::string_view text, float width,
                                                                  float firstLineWidth, float gap) {
    auto* item = Make<ChatTextItemSprite>(width, chat::kFontSize, gap);
    item->initRecWordItemWithData(text, firstLineWidth);
    return item;
}

void ChatTextItemSprite::initItemCommonWordWithData(std::string_view text) {
    m_kind = Kind::Common;
    LayOut(Utils::GB2312ToUTF_8(text));
}

void ChatTextItemSprite::initMixWordItemWithData(std::string_view text) {
    m_kind = Kind::Mixed;
    LayOut(preDealMixItemText(Utils::GB2312ToUTF_8(text)));
}

void ChatTextItemSprite::initRecWordItemWithData(std::string_view text, float firstLineWidth) {
    m_kind = Kind::Record;
    LayOut(preDealRecMixItemText(Utils::GB2312ToUTF_8(text), firstLineWidth));
}

std::string ChatTextItemSprite::preDealMixItemText(std::string_view text) {
    // The slots get their line and x from the fixed widths in face_codes.h, which do not follow
    // m_fontSize, while the labels are broken by measured width. Pictures stay over their gaps
    // only as long as the two agree.
    chat::PreparedText prepared = chat::ReplaceFaceCodes(text, m_area);
    m_faces = std::move(prepared.faces);
    return std::move(prepared.text);
}

std::string ChatTextItemSprite::preDealRecMixItemText(std::string_view text, float firstLineWidth) {
    m_area.firstLineWidth = firstLineWidth;
    m_area.maxLines = firstLineWidth > 0 ? kRecordLines : kRecordLines - 1;
    return preDealMixItemText(text);
}

void ChatTextItemSprite::LayOut(std::string_view text) {
    if (text.empty()) return;
    AddLines(text);
    SetSize({m_area.width, YOf(0) + m_fontSize});
    for (int line = 0; Label * label : m_lines) {
        label->PlaceAt({m_area.IndentOf(line), YOf(line)}, kBottomLeft);
        ++line;
    }
    for (const chat::FaceSlot& slot : m_faces) addOneMixFaceIconWithData(slot.face, slot.line, slot.x);
}

void ChatTextItemSprite::AddLines(std::string_view text) {
    // Text beyond the last allowed line is dropped. An indented first line may take nothing and
    // give an empty label; the loop still ends, as later lines have the whole width and take at
    // least one character.
    while (!text.empty() && m_area.HasLine(LineCount())) {
        const std::string_view line = FittingStart(text, LineCount());
        m_kind == Kind::Common ? addOneCommonLabelTTFWithData(line) : addOneMixLabelTTFWithData(line);
        text.remove_prefix(line.size());
    }
}

// A line of the whole width takes at least one character.
std::string_view ChatTextItemSprite::FittingStart(std::string_view text, int line) const {
    std::string_view fitting = common::CutUtf8ToCharacters(text, m_area.IndentOf(line) == 0 ? 1 : 0);
    for (std::string_view rest = text.substr(fitting.size()); !rest.empty();) {
        common::TakeUtf8Character(rest);
        // Measures the whole start of the line again for each added character. The result is a
        // prefix of the text, which lets AddLines cut it off by its size.
        const std::string_view longer = text.substr(0, text.size() - rest.size());
        if (Label::Measure(std::string(longer), chat::kLineFont, m_fontSize).width > m_area.WidthOf(line)) break;
        fitting = longer;
    }
    return fitting;
}

void ChatTextItemSprite::addOneCommonLabelTTFWithData(std::string_view text) {
    addOneMixLabelTTFWithData(text);
    m_lines.back()->SetBox({m_area.width, m_fontSize + kBoxExtraHeight});
}

void ChatTextItemSprite::addOneMixLabelTTFWithData(std::string_view text) {
    m_lines.push_back(AddNew<Label>(std::string(text), chat::kLineFont, m_fontSize));
    m_lines.back()->SetColor(kTextColor);
}

void ChatTextItemSprite::addOneMixFaceIconWithData(int face, int line, float x) {
    auto* icon = AddNew<Sprite>(chat::FacePicture(face));
    // Centres the picture in its gap of 34: one 30 wide at x 51 is placed at 53.
    icon->PlaceAt({x + (chat::kFaceGap - icon->Width()) / 2, YOf(line)}, kBottomLeft);
}
