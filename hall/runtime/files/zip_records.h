// The fixed parts of the three ZIP records that the package reader needs. All are little-endian.
#pragma once

#include <bit>
#include <cstdint>

namespace LxGame::zip {

static_assert(std::endian::native == std::endian::little);

constexpr uint16_t kMethodStored = 0;

struct [[gnu::packed]] EndRecord {
    static constexpr uint32_t kSignature = 0x06054B50;

    uint32_t signature;
    uint16_t disk;
    uint16_t directoryDisk;
    uint16_t entriesOnDisk;
    uint16_t entries;
    uint32_t directorySize;
    uint32_t directoryOffset;
};
static_assert(sizeof(EndRecord) == 20);

// Followed by the name, the extra field and the comment.
struct [[gnu::packed]] DirectoryEntry {
    static constexpr uint32_t kSignature = 0x02014B50;

    uint32_t signature;
    uint16_t versionMadeBy;
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint32_t modified;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t size;
    uint16_t nameLength;
    uint16_t extraLength;
    uint16_t commentLength;
    uint16_t disk;
    uint16_t internalAttributes;
    uint32_t externalAttributes;
    uint32_t localHeaderOffset;
};
static_assert(sizeof(DirectoryEntry) == 46);

// Followed by the name, the extra field and the data.
struct [[gnu::packed]] LocalHeader {
    static constexpr uint32_t kSignature = 0x04034B50;

    uint32_t signature;
    uint16_t versionNeeded;
    uint16_t flags;
    uint16_t method;
    uint32_t modified;
    uint32_t crc;
    uint32_t compressedSize;
    uint32_t size;
    uint16_t nameLength;
    uint16_t extraLength;
};
static_assert(sizeof(LocalHeader) == 30);

}  // namespace LxGame::zip
