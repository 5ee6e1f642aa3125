/*
 * Converts text between GBK, UTF-8 and wide characters by passing views to common::gbk. The Utils
 * pair cuts its input at the first zero byte, while the RX_GBK_HELPER functions build their view
 * from a pointer and a length. Those come in three forms that return a string, fill a caller's
 * buffer or replace a caller's string.
 */
#include "game/settings/gbk_text.h"

#include <cstring>

#include "common/bytes.h"

namespace gbk = common::gbk;

namespace Utils {

std::string GB2312ToUTF_8(std::string_view gbk) {
    return gbk::ToUtf8(common::FieldText(gbk));
}

std::string UTF_8ToGB2312(std::string_view utf8) {
    return gbk::FromUtf8(common::FieldText(utf8));
}

}  // namespace Utils

namespace RX_GBK_HELPER {
namespace {

constexpr std::size_t kSequenceLength = 3;

// A null pointer wins over any length. With kWholeText the view's constructor searches for the
// terminator, so the text must have one; with another length, zeros inside the text are kept and
// no terminator is needed.
template <typename Char>
std::basic_string_view<Char> View(const Char* text, std::size_t length) {
    if (!text) return {};
    if (length == kWholeText) return text;
    return {text, length};
}

}  // namespace

std::string GB2312ToUTF_8(const char* text, std::size_t length) {
    return gbk::ToUtf8(View(text, length));
}

std::string UTF_8ToGB2312(const char* text, std::size_t length) {
    return gbk::FromUtf8(View(text, length));
}

std::string UnicodeToGB2312(const wchar_t* text, std::size_t length) {
    return gbk::FromWide(View(text, length));
}

std::wstring Gb2312ToUnicode(const char* text, std::size_t length) {
    return gbk::ToWide(View(text, length));
}

// No buffer size is passed, so the caller must provide the room, which a first call with a null
// buffer can count. Two Chinese characters take 4 bytes in GBK but 6 in UTF-8.
std::size_t GB2312ToUTF_8(char* buffer, const char* text, std::size_t length) {
    return gbk::ToUtf8(buffer, View(text, length));
}

std::size_t UTF_8ToGB2312(char* buffer, const char* text, std::size_t length) {
    return gbk::FromUtf8(buffer, View(text, length));
}

std::size_t UnicodeToGB2312(char* buffer, const wchar_t* text, std::size_t length) {
    return gbk::FromWide(buffer, View(text, length));
}

std::size_t Gb2312ToUnicode(wchar_t* buffer, const char* text, std::size_t length) {
    return gbk::ToWide(buffer, View(text, length));
}

std::size_t GB2312ToUTF_8_Ex(std::string& out, const char* text, std::size_t length) {
    // The result is complete before `out` is assigned, so `text` may point into the old `out`.
    out = GB2312ToUTF_8(text, length);
    return out.size();
}

std::size_t UTF_8ToGB2312_Ex(std::string& out, const char* text, std::size_t length) {
    out = UTF_8ToGB2312(text, length);
    return out.size();
}

std::size_t UnicodeToGB2312_Ex(std::string& out, const wchar_t* text, std::size_t length) {
    out = UnicodeToGB2312(text, length);
    return out.size();
}

std::size_t Gb2312ToUnicode_Ex(std::wstring& out, const char* text, std::size_t length) {
    out = Gb2312ToUnicode(text, length);
    return out.size();
}

std::size_t UTF_8ToUnicode_Ex(std::wstring& out, const char* text, std::size_t length) {
    out = gbk::Utf8ToWide(View(text, length));
    // The length given back counts wchar_t units, not bytes.
    return out.size();
}

// The text ends at its zero byte; one that ends before the third byte holds no sequence, and nothing behind the zero
// is read.
void UTF_8ToUnicode(wchar_t& out, const char* sequence) {
    if (!sequence || strnlen(sequence, kSequenceLength) < kSequenceLength) return;
    // The masks strip the marker bits and join 4, 6 and 6 payload bits: E4 B8 AD gives 0x4000 +
    // 0xE00 + 0x2D = 0x4E2D. They also remove the sign extension where char is signed.
    out = (sequence[0] & 0x0F) << 12 | (sequence[1] & 0x3F) << 6 | (sequence[2] & 0x3F);
}

void UnicodeToUTF_8(char* out, wchar_t code) {
    // The cast keeps the low 16 bits, so the code has to lie within U+FFFF.
    gbk::CodeToUtf8(out, static_cast<std::uint16_t>(code));
}

}  // namespace RX_GBK_HELPER
