// The game's private files in the writable directory: property lists, scrambled against casual editing.
// This is no cipher, since the key stands in the file: keep secrets out of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/values.h"

namespace Utils {

// Ends in a path separator; empty when there is no writable directory, and then no file is read or saved.
std::string getDocumentPath();

// A save that fails leaves the earlier file as it was, and so does every save of a file that is there but could not
// be read.
bool saveXmlDataToEncFile(std::string_view text, std::string_view fileName);
bool saveDictToEncFile(const engine::Dictionary* dictionary, std::string_view fileName);
bool saveArrayToEncFile(const engine::Array* array, std::string_view fileName);

// Nothing for a missing, damaged or unreadable file. An unreadable one is named in an error line.
std::optional<std::string> createXmlDataFromEncFile(std::string_view fileName);
engine::Ref<engine::Dictionary> loadDictFromEncFile(std::string_view fileName);
engine::Ref<engine::Array> loadArrayFromEncFile(std::string_view fileName);

}  // namespace Utils
