// TinyXML reads, prints and frees a document by recursion, with no limit of its own.
#pragma once

#include <string_view>

namespace LxGame {

inline constexpr int kMaxXmlDepth = 256;

// Reads the tags as TinyXML does, so that it can only count more levels than the parser would open, never fewer.
// Text that TinyXML could read in another way (a cut multi-byte character or a character reference that runs over
// markup, a declaration with odd quoting) counts as too deep. Whether the text is well-formed is for the parser to say.
bool NestsTooDeeply(std::string_view xml);

}  // namespace LxGame
