// TinyXML reads, prints and frees a document by recursion, with no limit of its own.
#pragma once

#include <string_view>

namespace LxGame {

inline constexpr int kMaxXmlDepth = 256;

// Looks only at the tags; whether the text is well-formed is for the parser to say.
bool NestsTooDeeply(std::string_view xml);

}  // namespace LxGame
