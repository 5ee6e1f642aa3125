/*
 * Converts text through one shared code table, which starts as the standard GBK table plus the
 * best fits and can be overwritten from a file. Source turns each pointer and length into a view,
 * and common::gbk does the conversion. The string functions in GBK_HELPER return new text, the
 * buffer functions write to the caller's memory, and the _Ex functions wrap the string ones. The
 * checks on bytes and pairs do not use the table.
 */
#include "hall/runtime/text/gbk_helper.h"

#include <cstring>

#include "common/atomic_file.h"
#include "common/byte_reader.h"
#include "common/gbk.h"
#include "hall/runtime/text/gbk_best_fit.h"

namespace gbk = common::gbk;

namespace {

constexpr size_t kLongestUtf8Sequence = 4;

struct HallTable : gbk::Table {
    // Works on a copy, so the best fits do not get into the standard table.
    HallTable() : gbk::Table(gbk::StandardTable()) { GBK_HELPER::AddBestFits(*this); }
};

gbk::Table& CodeTable() {
    // Built on first use. The reference is writable because InitCodeTableFromeFile reads into this
    // same object, which changes all later conversions.
    static HallTable g_ushCodeTable;
    return g_ushCodeTable;
}

template <class Unit>
std::basic_string_view<Unit> Source(const Unit* src, unsigned length) {
    if (!src) return {};
    // Only this case looks for a terminator; with any other length, null characters inside the
    // range belong to the text.
    if (length == GBK_HELPER::kWholeText) return src;
    return {src, length};
}

template <class String>
unsigned AssignUnlessEmpty(String& out, String converted) {
    // Returning before the assignment is what keeps the old `out`. Otherwise the answer counts
    // units of the string: bytes, or wide characters for a std::wstring.
    if (converted.empty()) return 0;
    out = std::move(converted);
    return static_cast<unsigned>(out.size());
}

}  // namespace

namespace GBK_HELPER {

std::string GB2312ToUTF_8(const char* src, unsigned len) {
    return gbk::ToUtf8(Source(src, len), CodeTable());
}

std::string UTF_8ToGB2312(const char* src, unsigned len) {
    return gbk::FromUtf8(Source(src, len), CodeTable());
}

std::string UnicodeToGB2312(const wchar_t* src, unsigned count) {
    return gbk::FromWide(Source(src, count), CodeTable());
}

std::wstring Gb2312ToUnicode(const char* src, unsigned len) {
    return gbk::ToWide(Source(src, len), CodeTable());
}

}  // namespace GBK_HELPER

bool InitCodeTableFromeFile(const char* path) {
    const auto content = path ? common::ReadWholeFile(path) : std::nullopt;
    return content && common::ByteReader(*content).ReadRecord(CodeTable());
}

bool IsGBKHeadByte(unsigned char byte) {
    return gbk::IsLeadByte(byte);
}

bool IsGBK(unsigned short pair) {
    return gbk::IsPair(pair);
}

bool IsGB2312(unsigned short pair) {
    return gbk::IsGb2312Pair(pair);
}

char* GBKStringCheker(char* buf, unsigned len) {
    for (size_t at = 0; buf && at < len && buf[at]; ++at) {
        if (!gbk::IsLeadByte(buf[at])) continue;
        // The length is tested first, so the byte behind the buffer is never read. For C4 E3 with
        // `len` 2 the pair is kept; with `len` 1 the lead byte stands alone and becomes the
        // terminator.
        if (at + 1 == len || !gbk::IsPair(gbk::MakePair(buf[at], buf[at + 1]))) {
            buf[at] = '\0';
            break;
        }
        // Passes the second byte, which may itself look like a lead byte or an ASCII character.
        ++at;
    }
    return buf;
}

void UTF_8ToUnicode(wchar_t& out, const char* sequence) {
    if (!sequence) return;
    // strnlen stops at a terminator, so a sequence shorter than four bytes is not read past its
    // end.
    out = gbk::Utf8ToWide({sequence, strnlen(sequence, kLongestUtf8Sequence)})[0];
}

void UnicodeToUTF_8(char* out, wchar_t code) {
    // Only the low 16 bits count, so `code` must not be above 0xFFFF.
    gbk::CodeToUtf8(out, static_cast<uint16_t>(code));
}

unsigned UnicodeToGB2312(char* dst, const wchar_t* src, unsigned count) {
    return static_cast<unsigned>(gbk::FromWide(dst, Source(src, count), CodeTable()));
}

unsigned UTF_8ToGB2312(char* dst, const char* src, unsigned len) {
    return static_cast<unsigned>(gbk::FromUtf8(dst, Source(src, len), CodeTable()));
}

unsigned Gb2312ToUnicode(wchar_t* dst, const char* src, unsigned len) {
    return static_cast<unsigned>(gbk::ToWide(dst, Source(src, len), CodeTable()));
}

unsigned GB2312ToUTF_8(char* dst, const char* src, unsigned len) {
    return static_cast<unsigned>(gbk::ToUtf8(dst, Source(src, len), CodeTable()));
}

unsigned UnicodeToGB2312_Ex(std::string& out, const wchar_t* src, unsigned count) {
    return AssignUnlessEmpty(out, GBK_HELPER::UnicodeToGB2312(src, count));
}

unsigned UTF_8ToGB2312_Ex(std::string& out, const char* src, unsigned len) {
    return AssignUnlessEmpty(out, GBK_HELPER::UTF_8ToGB2312(src, len));
}

unsigned Gb2312ToUnicode_Ex(std::wstring& out, const char* src, unsigned len) {
    return AssignUnlessEmpty(out, GBK_HELPER::Gb2312ToUnicode(src, len));
}

unsigned GB2312ToUTF_8_Ex(std::string& out, const char* src, unsigned len) {
    return AssignUnlessEmpty(out, GBK_HELPER::GB2312ToUTF_8(src, len));
}
