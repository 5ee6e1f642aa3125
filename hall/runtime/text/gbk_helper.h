// The hall's conversions between GBK (the servers), UTF-8 (the host and the screens) and wide text.
// A null source or a length of 0 gives nothing. The buffer forms write no terminator, and with a
// null destination only count.
#pragma once

#include <string>

namespace GBK_HELPER {

// As a length: the source up to its terminator.
constexpr unsigned kWholeText = 0xFFFFFFFF;

std::string GB2312ToUTF_8(const char* src, unsigned len = kWholeText);
std::string UTF_8ToGB2312(const char* src, unsigned len = kWholeText);
std::string UnicodeToGB2312(const wchar_t* src, unsigned count = kWholeText);
std::wstring Gb2312ToUnicode(const char* src, unsigned len = kWholeText);

}  // namespace GBK_HELPER

extern "C" {

// Replaces the hall's table by the one in the file; a file that is too short changes nothing.
bool InitCodeTableFromeFile(const char* path);

// A pair holds its first byte in the low half.
bool IsGBKHeadByte(unsigned char byte);
bool IsGBK(unsigned short pair);
bool IsGB2312(unsigned short pair);

// Ends the text at the first lead byte that starts no valid pair. Answers `buf`.
char* GBKStringCheker(char* buf, unsigned len);

// One character each; `out` of the second takes up to three bytes. Without a sequence `out` stays as it is.
void UTF_8ToUnicode(wchar_t& out, const char* sequence);
void UnicodeToUTF_8(char* out, wchar_t code);

unsigned UnicodeToGB2312(char* dst, const wchar_t* src, unsigned count);
unsigned UTF_8ToGB2312(char* dst, const char* src, unsigned len);
unsigned Gb2312ToUnicode(wchar_t* dst, const char* src, unsigned len);
unsigned GB2312ToUTF_8(char* dst, const char* src, unsigned len);

// These replace `out`, except that an empty source leaves it as it is.
unsigned UnicodeToGB2312_Ex(std::string& out, const wchar_t* src, unsigned count);
unsigned UTF_8ToGB2312_Ex(std::string& out, const char* src, unsigned len);
unsigned Gb2312ToUnicode_Ex(std::wstring& out, const char* src, unsigned len);
unsigned GB2312ToUTF_8_Ex(std::string& out, const char* src, unsigned len);
}
