// Small steps that every reader of the hall's XML files takes.
#pragma once

#include <string>
#include <string_view>

#include "hall/runtime/text/xml_parser.h"

namespace LxGame {

// Through the file manager, so from the device or the package. Null when the file is missing or does not parse.
XmlParserPtr OpenXml(const std::string& fileName);
// A file of the save directory, as OpenXml; null too when there is no save directory.
XmlParserPtr OpenSavedXml(const std::string& fileName);
// A file of the save directory that is written back: null as OpenSavedXml, and when the file is there but cannot be
// read, which is named in an error line and keeps the file from being saved over.
XmlParserPtr OpenStoredXml(const std::string& fileName);
// One of the hall's own files, as OpenXml; one that is missing or does not parse is named in the log.
XmlParserPtr OpenAssetXml(const std::string& fileName);

// Finds the next element of that name and steps into it.
bool EnterElem(ITinyXMLParser& xml, const char* name);

// The decimal number that the text begins with, else 0. Saturates.
int LeadingInt(const std::string& text);

// Attributes of the current element. A missing or empty one gives the empty text, or `fallback`.
std::string TextAttrib(const ITinyXMLParser& xml, const char* name, std::size_t maxLength = std::string::npos);
int IntAttrib(const ITinyXMLParser& xml, const char* name, int fallback = 0);

// The text inside the current element.
std::string ElemText(const ITinyXMLParser& xml, std::size_t maxLength);

}  // namespace LxGame
