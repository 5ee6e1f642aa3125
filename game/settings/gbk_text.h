// The border between the GBK of the servers and the UTF-8 of the screens, the host and the XML files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/gbk.h"

namespace Utils {

// Both stop at a zero byte.
std::string GB2312ToUTF_8(std::string_view gbk);
std::string UTF_8ToGB2312(std::string_view utf8);

}  // namespace Utils

// A null text or a length of 0 gives nothing.
namespace RX_GBK_HELPER {

// As a length: the text up to its terminating zero.
inline constexpr std::size_t kWholeText = static_cast<std::size_t>(-1);

// A pair holds its lead byte in the low half.
constexpr bool IsGBK(std::uint16_t pair) {
    return common::gbk::IsPair(pair);
}

constexpr bool IsGB2312(std::uint16_t pair) {
    return common::gbk::IsGb2312Pair(pair);
}

std::string GB2312ToUTF_8(const char* text, std::size_t length);
std::string UTF_8ToGB2312(const char* text, std::size_t length);
std::string UnicodeToGB2312(const wchar_t* text, std::size_t length);
std::wstring Gb2312ToUnicode(const char* text, std::size_t length);

// These write no terminator and give the number of output units; with a null buffer they only count.
std::size_t GB2312ToUTF_8(char* buffer, const char* text, std::size_t length);
std::size_t UTF_8ToGB2312(char* buffer, const char* text, std::size_t length);
std::size_t UnicodeToGB2312(char* buffer, const wchar_t* text, std::size_t length);
std::size_t Gb2312ToUnicode(wchar_t* buffer, const char* text, std::size_t length);

// These replace out and give its length.
std::size_t GB2312ToUTF_8_Ex(std::string& out, const char* text, std::size_t length);
std::size_t UTF_8ToGB2312_Ex(std::string& out, const char* text, std::size_t length);
std::size_t UnicodeToGB2312_Ex(std::string& out, const wchar_t* text, std::size_t length);
std::size_t Gb2312ToUnicode_Ex(std::wstring& out, const char* text, std::size_t length);
std::size_t UTF_8ToUnicode_Ex(std::wstring& out, const char* text, std::size_t length);

// One character from U+0800 up, whose UTF-8 form has three bytes. Without a sequence, or with a text that ends
// before its third byte, `out` stays as it is.
void UTF_8ToUnicode(wchar_t& out, const char* sequence);
void UnicodeToUTF_8(char* out, wchar_t code);

}  // namespace RX_GBK_HELPER
