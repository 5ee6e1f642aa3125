// The enciphered file in which unsent statistic records outlive the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "hall/transport/statistics/statistic_records.h"

namespace LxGame {

class CStatisticInfoStorage {
public:
    // An empty queue writes nothing, and neither reads or writes without a save directory.
    static void WriteStatisticInfo(uint32_t uin, std::span<const tagReportBuffer> queue);
    // Appends the file's records and empties the file. One that cannot be used changes neither argument.
    static bool ReadStatisticInfo(uint32_t& uin, std::vector<tagReportBuffer>& queue);

    // These serve any dump file. One that cannot be written is skipped, and one that was read is left empty. A file
    // that cannot be emptied is not read either, so that its records are not taken twice.
    static void Write(const std::string& path, common::ByteView contents);
    static std::optional<common::Bytes> ReadAndClearFile(const std::string& path);
    static bool ClearFile(const std::string& path);
};

}  // namespace LxGame
