#include "hall/transport/packet/decode_helper.h"

#include "common/byte_reader.h"
#include "common/gbk.h"
#include "hall/runtime/text/gbk_helper.h"

namespace LxGame {
namespace {

// Servers cut long texts by bytes, which can leave the first half of a character at the end.
common::ByteView WithoutCutOffCharacter(common::ByteView text) {
    size_t at = 0;
    while (at + 1 < text.size()) at += IsGBK(common::gbk::MakePair(text[at], text[at + 1])) ? 2 : 1;
    return at < text.size() && IsGBKHeadByte(text[at]) ? text.first(at) : text;
}

}  // namespace

void IDecodeHelper::DecodeNetBufferToString(std::string& out, size_t size, std::span<const uint8_t> data) {
    if (data.size() < size) out = common::FieldText(common::AsText(data));
}

bool CDecodeHelper::SetBuffer(std::span<const uint8_t> buffer) {
    m_buffer = buffer;
    m_cursor = 0;
    m_log.ShowLog("SetBuffer 0x%p %zu\n", static_cast<const void*>(buffer.data()), buffer.size());
    return IsValid() || m_log.ShowError("SetBuffer Param Error!\n");
}

void CDecodeHelper::CancelBuffer() {
    m_buffer = {};
    m_cursor = 0;
    m_log.Enable(false);
}

// Each read takes a reader of its own, because here a refused field does not spoil the shorter ones after it.
std::optional<std::span<const uint8_t>> CDecodeHelper::Take(size_t length) {
    common::ByteReader reader(GetRest());
    const common::ByteView bytes = reader.Take(length);
    if (!IsValid() || !reader.Ok()) {
        m_log.ShowError("%s", IsValid() ? "Read to end!\n" : "Param Error!\n");
        return std::nullopt;
    }
    m_cursor += length;
    return bytes;
}

std::optional<uint64_t> CDecodeHelper::DecodeNumber(size_t width) {
    const void* at = GetRest().data();
    if (width == 1) {
        m_log.ShowLog("DecodeChar %p\n", at);
    } else {
        m_log.ShowLog("DecodeInt%zu %p\n", width * 8, at);
    }
    const auto bytes = Take(width);
    if (!bytes) return std::nullopt;
    uint64_t value = 0;
    for (const uint8_t byte : *bytes) value = value << 8 | byte;
    return value;
}

bool CDecodeHelper::DecodeBuffer(std::span<uint8_t> out) {
    m_log.ShowLog("DecodeBuffer 0x%p %zu\n", static_cast<const void*>(out.data()), out.size());
    const auto bytes = Take(out.size());
    if (bytes) std::ranges::copy(*bytes, out.begin());
    return bytes.has_value();
}

std::span<const uint8_t> CDecodeHelper::ReadBytes(size_t length) {
    return Take(length).value_or(common::ByteView());
}

bool CDecodeHelper::Skip(size_t count) {
    return Take(count) || m_log.ShowError("Skip overflow!\n");
}

std::string CDecodeHelper::DecodeString(size_t size) {
    return DecodeText(Read<uint16_t>(), size);
}

std::string CDecodeHelper::DecodeStringWithCharHead(size_t size) {
    return DecodeText(Read<uint8_t>(), size);
}

std::string CDecodeHelper::DecodeText(size_t length, size_t size) {
    const common::ByteView field = ReadBytes(std::min(length, GetRest().size()));
    const std::string_view text = common::FieldText(common::AsText(WithoutCutOffCharacter(field)));
    return std::string(text.substr(0, std::max<size_t>(size, 1) - 1));
}

}  // namespace LxGame
