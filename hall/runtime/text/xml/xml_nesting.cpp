#include "hall/runtime/text/xml/xml_nesting.h"

#include <algorithm>

namespace LxGame {
namespace {

// Takes the text up to and with `end`, or all of it.
std::string_view TakeThrough(std::string_view& text, std::string_view end) {
    const size_t at = text.find(end);
    const std::string_view taken = text.substr(0, at == text.npos ? at : at + end.size());
    text.remove_prefix(taken.size());
    return taken;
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

}  // namespace

bool NestsTooDeeply(std::string_view xml) {
    int depth = 0;
    while (depth <= kMaxXmlDepth && TakeThrough(xml, "<").ends_with('<')) {
        if (xml.starts_with("!--")) {
            TakeThrough(xml, "-->");
        } else if (xml.starts_with("![CDATA[")) {
            TakeThrough(xml, "]]>");
        } else if (xml.starts_with('!') || xml.starts_with('?')) {
            TakeThrough(xml, ">");
        } else if (xml.starts_with('/')) {
            depth = std::max(depth - 1, 0);
        } else if (TakeStartTag(xml)) {
            ++depth;
        }
    }
    return depth > kMaxXmlDepth;
}

}  // namespace LxGame
