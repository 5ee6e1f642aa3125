#include "hall/runtime/text/xml/xml_nesting.h"

#include <strings.h>

#include <algorithm>

namespace LxGame {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// The bytes at which TinyXML ends a text or a quoted value.
constexpr std::string_view kMarkup = "<\"'";

// Takes the text up to and with `end`, or all of it.
std::string_view TakeThrough(std::string_view& text, std::string_view end) {
    const size_t at = text.find(end);
    const std::string_view taken = text.substr(0, at == text.npos ? at : at + end.size());
    text.remove_prefix(taken.size());
    return taken;
}

template <typename Test>
std::string_view TakeWhile(std::string_view& text, Test test) {
    const std::string_view taken = text.substr(0, std::ranges::find_if_not(text, test) - text.begin());
    text.remove_prefix(taken.size());
    return taken;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

bool IsSpace(char c) {
    return kWhiteSpace.find(c) != kWhiteSpace.npos;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// TinyXML takes a "<" for an element where the byte after it would do as a letter, and every byte from 127 up does.
bool BeginsElement(char c) {
    return IsLetter(c) || c == '_' || static_cast<unsigned char>(c) >= 0x7F;
}

bool IsNameByte(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == ':';
}

bool IsDeclaredValueByte(char c) {
    return !IsSpace(c) && c != '"' && c != '\'' && c != '>';
}

// Takes the rest of a start tag, and answers whether it leaves its element open.
bool TakeStartTag(std::string_view& text) {
    for (size_t at; (at = text.find_first_of("\"'>")) != text.npos;) {
        const std::string_view mark = text.substr(at, 1);
        const std::string_view taken = TakeThrough(text, mark);
        if (mark == ">") return !taken.ends_with("/>");
        TakeThrough(text, mark);
    }
    text = {};
    return true;
}

// TinyXML honours quotes in a declaration only around the values of version, encoding and standalone, and there it
// reads on past a '>'. Both readings agree on the usual form, taken here: the rest of a name, then names with quoted
// values that hold no space, quote or '>'. Answers false on any other, and sets `encoding` as TinyXML does: to the
// value of the last name that begins with "encoding".
bool TakePlainDeclaration(std::string_view& text, std::string_view& encoding) {
    std::string_view rest = TakeThrough(text, ">");
    if (!rest.ends_with('>')) return false;
    rest.remove_prefix(std::string_view("?xml").size());
    rest.remove_suffix(1);
    if (rest.ends_with('?')) rest.remove_suffix(1);
    TakeWhile(rest, IsNameByte);
    while (!TakeWhile(rest, IsSpace).empty() && !rest.empty()) {
        const std::string_view name = TakeWhile(rest, IsNameByte);
        TakeWhile(rest, IsSpace);
        if (name.empty() || !rest.starts_with('=')) return false;
        rest.remove_prefix(1);
        TakeWhile(rest, IsSpace);
        const char quote = rest.empty() ? '\0' : rest.front();
        if (quote != '"' && quote != '\'') return false;
        rest.remove_prefix(1);
        const std::string_view value = TakeWhile(rest, IsDeclaredValueByte);
        if (!rest.starts_with(quote)) return false;
        rest.remove_prefix(1);
        if (StartsWithNoCase(name, "encoding")) encoding = value;
    }
    return rest.empty();
}

// TinyXML reads byte by byte until a declaration names an encoding, and in UTF-8 after a byte order mark or a
// declaration of UTF-8 or of none. Only a text that opens with a declaration of another encoding is sure to be read
// byte by byte throughout.
bool MayBeReadAsUtf8(std::string_view xml) {
    if (xml.starts_with(kByteOrderMark)) return true;
    xml.remove_prefix(std::min(xml.find_first_not_of(kWhiteSpace), xml.size()));
    if (!xml.starts_with('<')) return true;
    xml.remove_prefix(1);
    std::string_view encoding;
    if (!StartsWithNoCase(xml, "?xml") || !TakePlainDeclaration(xml, encoding)) return true;
    return encoding.empty() || StartsWithNoCase(encoding, "UTF-8") || StartsWithNoCase(encoding, "UTF8");
}

// In UTF-8 TinyXML takes a lead byte together with as many bytes as it announces, whatever they are.
size_t Utf8SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

bool CutCharacterHidesMarkup(std::string_view xml) {
    for (size_t at = 0; at < xml.size(); ++at) {
        const std::string_view taken = xml.substr(at + 1, Utf8SequenceLength(xml[at]) - 1);
        if (taken.find_first_of(kMarkup) != taken.npos) return true;
    }
    return false;
}

// TinyXML reads from "&#" up to the next ';' at once, as a character reference where only digits come before it.
bool ReferenceHidesMarkup(std::string_view xml) {
    size_t end = 0;
    size_t markup = 0;
    for (size_t at = 0; (at = xml.find("&#", at)) != xml.npos; at += 2) {
        if (end <= at) end = xml.find(';', at);
        // No reference is whole from here on, so TinyXML stops at the first that it reads.
        if (end == xml.npos) return false;
        if (markup <= at) markup = xml.find_first_of(kMarkup, at);
        if (markup < end) return true;
    }
    return false;
}

// The deepest nesting met before it went past `limit`; past it on text that counts as too deep.
int XmlNestingBound(std::string_view xml, int limit) {
    const int tooDeep = limit + 1;
    if (ReferenceHidesMarkup(xml) || (MayBeReadAsUtf8(xml) && CutCharacterHidesMarkup(xml))) return tooDeep;
    int depth = 0;
    int deepest = 0;
    while (deepest <= limit && TakeThrough(xml, "<").ends_with('<')) {
        if (xml.starts_with("!--")) {
            xml.remove_prefix(std::string_view("!--").size());
            TakeThrough(xml, "-->");
        } else if (xml.starts_with("![CDATA[")) {
            TakeThrough(xml, "]]>");
        } else if (StartsWithNoCase(xml, "?xml")) {
            std::string_view encoding;
            if (!TakePlainDeclaration(xml, encoding)) return tooDeep;
        } else if (xml.starts_with('/')) {
            TakeThrough(xml, ">");
            depth = std::max(depth - 1, 0);
        } else if (!xml.empty() && BeginsElement(xml.front())) {
            // An empty element is a level too, while it is read.
            deepest = std::max(deepest, depth + 1);
            if (TakeStartTag(xml)) ++depth;
        } else {
            // Kept whole up to the next '>', as TinyXML keeps what it does not know: "<!", "<?" and a lone '<'.
            TakeThrough(xml, ">");
        }
    }
    return deepest;
}

}  // namespace

bool NestsTooDeeply(std::string_view xml) {
    return XmlNestingBound(xml, kMaxXmlDepth) > kMaxXmlDepth;
}

}  // namespace LxGame
