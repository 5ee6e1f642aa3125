// Decoders of the stuff items whose data is not simply a file. A list stops at its first bad entry.
#pragma once

#include <optional>
#include <vector>

#include "common/bytes.h"
#include "hall/api/mix_data_manager.h"

namespace LxGame {

// Item 35.
std::vector<_tagSceneOnlineNode> DecodeOnlineNumbers(common::ByteView data);
// Item 140; nothing when it announces no entries.
std::optional<std::vector<_tagSceneOnlineNode>> DecodeDirOnlineNumbers(common::ByteView data);
// Item 141, and the form in which "svrlist.cfg" keeps it.
std::vector<_tagServerNode> DecodeDirServerList(common::ByteView data);
common::Bytes EncodeServerListFile(const std::vector<_tagServerNode>& servers);

}  // namespace LxGame
