/*
 * Adapts libxml2's C callbacks to ISaxDelegate. WalkXml creates a parser context over the text in
 * memory, replaces its handlers and parses synchronously, with the delegate travelling through as
 * user data. No tree is handed out; the delegate keeps what it needs.
 */
#include "game/settings/sax_reader.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <memory>
#include <utility>

namespace {

std::string_view TextOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

void OnStart(void* delegate, const xmlChar* name, const xmlChar** namesAndValues) {
    std::vector<XmlAttribute> attributes;
    // libxml2 passes names and values alternately, ended by a null name, and a null array when
    // there are no attributes.
    for (const xmlChar** pair = namesAndValues; pair && pair[0]; pair += 2) {
        attributes.push_back({TextOf(pair[0]), TextOf(pair[1])});
    }
    static_cast<ISaxDelegate*>(delegate)->startElement(TextOf(name), attributes);
}

void OnEnd(void* delegate, const xmlChar* name) {
    static_cast<ISaxDelegate*>(delegate)->endElement(TextOf(name));
}

void OnText(void* delegate, const xmlChar* text, int length) {
    // The text is not zero-terminated, so its length has to go with it.
    static_cast<ISaxDelegate*>(delegate)->textHandler(
        {reinterpret_cast<const char*>(text), static_cast<std::size_t>(length)});
}

void IgnoreError(void*, const char*, ...) {}

// Without a getEntity callback no declared entity can be looked up, so a document cannot pull in a file.
xmlSAXHandler MakeHandler() {
    xmlSAXHandler handler{};
    handler.startElement = OnStart;
    handler.endElement = OnEnd;
    handler.characters = handler.ignorableWhitespace = handler.cdataBlock = OnText;
    handler.warning = handler.error = IgnoreError;
    return handler;
}

struct FreeContext {
    void operator()(xmlParserCtxt* context) const {
        // xmlFreeParserCtxt does not free myDoc, so the document goes first, while the context can
        // still be read.
        xmlFreeDoc(context->myDoc);
        xmlFreeParserCtxt(context);
    }
};

}  // namespace

void WalkXml(std::string_view xml, ISaxDelegate& delegate) {
    // The parser takes the size as an int. For an empty or larger text the delegate gets no call
    // at all.
    if (xml.empty() || !std::in_range<int>(xml.size())) return;
    const std::unique_ptr<xmlParserCtxt, FreeContext> context(
        xmlCreateMemoryParserCtxt(xml.data(), static_cast<int>(xml.size())));
    if (!context) return;

    xmlCtxtUseOptions(context.get(), XML_PARSE_NOENT | XML_PARSE_NONET);
    *context->sax = MakeHandler();
    // libxml2 hands userData to each callback as its first argument, and the callbacks above cast
    // it back to the delegate.
    context->userData = &delegate;
    xmlParseDocument(context.get());
}
