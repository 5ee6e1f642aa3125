#include "hall/runtime/login/engine/zep_crypt.h"

namespace ornith {

void WORD_hton(std::span<uint8_t, 2> out, uint16_t value) {
    LSCrypt::SetShort(out, static_cast<int16_t>(value));
}

void DWORD_hton(std::span<uint8_t, 4> out, uint32_t value) {
    LSCrypt::SetLong(out, static_cast<int32_t>(value));
}

uint16_t WORD_ntoh(std::span<const uint8_t, 2> in) {
    return static_cast<uint16_t>(LSCrypt::GetShort(in));
}

uint32_t DWORD_ntoh(std::span<const uint8_t, 4> in) {
    return static_cast<uint32_t>(LSCrypt::GetLong(in));
}

uint32_t CCrypt::CRC32Hash(common::ByteView data) {
    constexpr uint32_t kPolynomial = 0x04C11DB7;
    uint32_t crc = UINT32_MAX;
    for (const uint8_t byte : data) {
        crc ^= uint32_t{byte} << 24;
        for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc >> 31 ? kPolynomial : 0);
    }
    return ~crc;
}

LSCrypt::Digest ZepCMD5::MessageDigest(common::ByteView data, int times) {
    tagMD5State context;
    for (int i = 0; i < times; ++i) Update(context, data);
    return Final(context);
}

}  // namespace ornith
