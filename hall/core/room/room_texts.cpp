/*
 * Prepares the server's texts for display, splits configuration strings and picks the message for
 * a failed contact with the main server. ShowLocalErrMsg first searches a table of known codes,
 * then falls back on the server's own text, which it converts and cuts, and at last on a general
 * string that contains the code.
 */
#include "hall/core/room/room_texts.h"

#include <algorithm>

#include "common/utf8.h"
#include "hall/api/hall_strings.h"
#include "hall/api/nox_hall.h"
#include "hall/core/room/protocol/main_svr_protocol.h"
#include "hall/core/room/protocol/room_answers.h"
#include "hall/runtime/text/gbk_helper.h"
#include "hall/runtime/text/string_manipulate.h"

namespace LxGame {
namespace {

constexpr size_t kMaxShownLength = 1023;

// An entry needs only a code and a text id. The shown value defaults to the code, so 1102 is
// formatted with 1102, whereas the locked room overrides it with 112.
struct ErrorText {
    int code;
    unsigned textId;
    int shownValue = code;
    eumCALLGAMEUICMD command = eumCALLGAMEUICMD::Message;
};

// The server's own codes have the string of the same number.
constexpr ErrorText kErrorTexts[] = {
    {kMainSvrNoAnswer, kTextMainSvrNoAnswer},
    {kMainSvrNotSceneRoom, kTextNotSceneRoom},
    {kMainSvrNotOnePlayer, kTextNotOnePlayer},
    {kMainSvrNotOwnAccount, kTextNotOwnAccount},
    {kMainSvrReconnectFailed, kTextReconnectFailed},
    {.code = tagResponseEnterRoomParam::kLocked,
     .textId = 102,
     .shownValue = 112,
     .command = eumCALLGAMEUICMD::ErrorText},
    {.code = 1102, .textId = 1102},
    {.code = 1103, .textId = 1103},
};

}  // namespace

std::string ServerTextToUtf8(std::string_view gbk) {
    const std::string utf8 = GBK_HELPER::GB2312ToUTF_8(gbk.data(), static_cast<unsigned>(gbk.size()));
    // Cut after the conversion, because the text can grow: 400 Chinese characters take 800 bytes
    // in GBK but 1200 in UTF-8, of which 341 characters (1023 bytes) remain.
    return std::string(common::CutUtf8ToBytes(utf8, kMaxShownLength));
}

std::vector<std::string> SplitFields(std::string_view text, char separator, size_t maxFields) {
    // VerboseSplit takes a writable, zero-terminated buffer, so it works on a copy. The field
    // pointers lead into that copy, which has to live until the strings are built.
    std::string pieces(text);
    const char separators[] = {separator, '\0'};
    std::vector<char*> fields(maxFields);
    const int count = VerboseSplit(pieces.data(), separators, fields.data(), static_cast<int>(maxFields));
    return {fields.begin(), fields.begin() + count};
}

void ShowLocalErrMsg(int code, std::string_view serverText) {
    // A known code wins even when the server sent a text with it.
    const auto known = std::ranges::find(kErrorTexts, code, &ErrorText::code);
    if (known != std::end(kErrorTexts)) {
        CallGameUICmd(known->command, GetNoxHallStringByFormat(known->textId, known->shownValue));
    } else if (!serverText.empty()) {
        CallGameUICmd(eumCALLGAMEUICMD::Message, ServerTextToUtf8(serverText));
    } else {
        CallGameUICmd(eumCALLGAMEUICMD::Message, GetNoxHallStringByFormat(kTextMainSvrError, code));
    }
}

}  // namespace LxGame
