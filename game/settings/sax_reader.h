// An event-driven walk over an XML text. Only the predefined entities are expanded, and nothing is fetched.
#pragma once

#include <string_view>
#include <vector>

struct XmlAttribute {
    std::string_view name;
    std::string_view value;
};

// All texts are UTF-8 and valid only during the call.
class ISaxDelegate {
public:
    virtual void startElement(std::string_view name, const std::vector<XmlAttribute>& attributes) = 0;
    virtual void endElement(std::string_view name) = 0;
    // One element's text may come in several pieces.
    virtual void textHandler(std::string_view text) = 0;

protected:
    ~ISaxDelegate() = default;
};

// Stops, silently, at the first error.
void WalkXml(std::string_view xml, ISaxDelegate& delegate);
