/*
 * Reads a sheet's property list with libxml2 into the picture's name and a rectangle for each
 * frame. It is all or nothing: one malformed rectangle rejects the whole sheet. The helpers pass
 * bare node pointers that belong to the parsed document, so they are good only while
 * ParseSheetFile holds it.
 */
#include "platform/engine/resources/sheet_file.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <array>
#include <charconv>
#include <memory>

namespace engine {
namespace {

bool IsElement(const xmlNode* node, std::string_view name) {
    // Null is accepted and matches nothing, so callers can pass the result of a lookup or of a
    // sibling step unchecked.
    return node && reinterpret_cast<const char*>(node->name) == name;
}

std::string TextOf(const xmlNode* node) {
    // libxml2 returns a fresh copy of the text, which the caller must release with xmlFree.
    const std::unique_ptr<xmlChar, xmlFreeFunc> text(xmlNodeGetContent(node), xmlFree);
    return text ? reinterpret_cast<const char*>(text.get()) : "";
}

// Empty for anything but a dict.
std::map<std::string, xmlNode*> EntriesOf(xmlNode* dict) {
    std::map<std::string, xmlNode*> entries;
    if (!IsElement(dict, "dict")) return entries;
    for (xmlNode* node = xmlFirstElementChild(dict); node; node = xmlNextElementSibling(node)) {
        // A key's value is the next element after it, or null for a key that ends the dict. If a
        // key is repeated, the last one counts.
        if (IsElement(node, "key")) entries[TextOf(node)] = xmlNextElementSibling(node);
    }
    return entries;
}

// Takes the first four items in order and ignores any further ones; fewer than four give nothing.
// Each must begin with a number that fits an int.
std::optional<PixelRect> RectOf(xmlNode* array) {
    if (!IsElement(array, "array")) return std::nullopt;
    std::array<int, 4> numbers{};
    xmlNode* item = xmlFirstElementChild(array);
    for (int& number : numbers) {
        if (!item) return std::nullopt;
        const std::string text = TextOf(item);
        if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return std::nullopt;
        item = xmlNextElementSibling(item);
    }
    return PixelRect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace

std::optional<SheetFile> ParseSheetFile(std::string_view xml) {
    // No network access while parsing, and no messages printed by libxml2: a failure shows only in
    // the null document.
    constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions), xmlFreeDoc);
    if (!document) return std::nullopt;
    // Not const, because operator[] adds a null entry for an absent key, which IsElement then
    // rejects.
    auto root = EntriesOf(xmlFirstElementChild(xmlDocGetRootElement(document.get())));
    if (!IsElement(root["picture"], "string") || !IsElement(root["frames"], "dict")) return std::nullopt;

    SheetFile sheet{.picture = TextOf(root["picture"])};
    for (const auto& [name, value] : EntriesOf(root["frames"])) {
        const auto rect = RectOf(value);
        if (!rect) return std::nullopt;
        sheet.frames[name] = *rect;
    }
    return sheet;
}

}  // namespace engine
