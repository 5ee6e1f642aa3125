#include "hall/core/proxy/stuff/stuff_item.h"

#include "hall/core/proxy/handlers/answer_reader.h"
#include "hall/runtime/files/compresser.h"

namespace LxGame {

std::optional<std::vector<uint8_t>> ReadStuffData(AnswerReader& reader, bool compressed) {
    const auto compressedLength = reader.Next<uint32_t>();
    const auto length = reader.Next<uint32_t>();
    const auto stored = reader.Bytes(compressed ? compressedLength : length);
    if (!reader.Ok() || length > kMaxStuffSize) return std::nullopt;
    if (!compressed) return std::vector<uint8_t>(stored.begin(), stored.end());

    std::vector<uint8_t> data(length);
    unsigned long size = length;
    if (CCompresser().DeCompress(stored.data(), stored.size(), data.data(), size) != 0) return std::nullopt;
    data.resize(std::min<size_t>(size, length));
    return data;
}

}  // namespace LxGame
