// The game's private files in the writable directory: property lists, scrambled against casual editing.
// This is no cipher, since the key stands in the file: keep secrets out of them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/core/values.h"

namespace Utils {

// Ends in a path separator.
std::string getDocumentPath();

// A save that fails leaves the earlier file as it was.
bool saveXmlDataToEncFile(std::string_view text, std::string_view fileName);
bool saveDictToEncFile(const engine::Dictionary* dictionary, std::string_view fileName);
bool saveArrayToEncFile(const engine::Array* array, std::string_view fileName);

// Nothing for a missing or damaged file.
std::optional<std::string> createXmlDataFromEncFile(std::string_view fileName);
engine::Ref<engine::Dictionary> loadDictFromEncFile(std::string_view fileName);
engine::Ref<engine::Array> loadArrayFromEncFile(std::string_view fileName);

}  // namespace Utils
