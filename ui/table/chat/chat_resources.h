// The sheet, the fonts and the stock phrases that the pieces of the chat share.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/settings/gbk_text.h"

namespace chat {

inline constexpr const char* kSheet = "chatImg.plist";
inline constexpr const char* kPanelFont = "Marker Felt";
// Monospaced, so that the width of a chat line can be counted.
inline constexpr const char* kLineFont = "Courier New";
inline constexpr float kFontSize = 28;

// UTF-8. A phrase's index is also that of its voice.
inline constexpr auto kPhrases = std::to_array<std::string_view>({
    "不要吵了不要吵了,专心玩游戏吧",
    "不要走,决战到天亮",
    "大家好,很高兴见到各位",
    "各位真是不好意思,我要离开一会儿",
    "和你合作真是太愉快了",
    "快点啊,等到花儿都谢了",
    "你的牌打的也太好了",
    "你是MM还是GG",
    "交个朋友吧,能告诉我你的联系方法吗",
    "下次再玩吧,我要走了",
    "再见了,我会想念大家的",
    "怎么又断线,网络怎么这么差啊",
});
inline constexpr int kPhraseCount = static_cast<int>(kPhrases.size());

// In GBK. Empty for an index that names no phrase.
inline std::string Phrase(int index) {
    return index >= 0 && index < kPhraseCount ? Utils::UTF_8ToGB2312(kPhrases[static_cast<size_t>(index)]) : "";
}

}  // namespace chat
