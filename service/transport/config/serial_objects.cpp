#include "service/transport/config/serial_objects.h"

#include "common/byte_reader.h"
#include "common/byte_writer.h"

using common::ByteOrder;

void CZEPBufStream::Append(std::string_view bytes) {
    m_buffer += bytes;
    m_position += bytes.size();
}

void CZEPBufStream::WriteInt(int32_t value) {
    Append(common::AsText(common::ByteWriter(ByteOrder::Little).I32(value).View()));
}

void CZEPBufStream::WriteText(std::string_view text) {
    WriteInt(static_cast<int32_t>(text.size()));
    Append(text);
}

bool CZEPBufStream::ReadInt(int32_t& value) {
    common::ByteReader reader(common::AsBytes(Rest()), ByteOrder::Little);
    const int32_t read = reader.I32();
    if (reader.Ok()) value = read;
    m_position += reader.Position();
    return reader.Ok();
}

bool CZEPBufStream::ReadText(std::string& text) {
    common::ByteReader reader(common::AsBytes(Rest()), ByteOrder::Little);
    text = reader.Text(reader.U32());
    m_position += reader.Position();
    return reader.Ok();
}

std::string CIMSO::SerializeToDataL() const {
    std::string data;
    data.reserve(SerializeSize());
    CZEPBufStream stream(data);
    SerializeL(stream);
    return data;
}

bool CIMSO::DeSerializeFromDataL(std::string data) {
    CZEPBufStream stream(data);
    return DeSerializeL(stream);
}

void CConfigStoreSO::SerializeL(CZEPBufStream& stream) const {
    stream.WriteInt(static_cast<int32_t>(entries.size()));
    for (const auto& [key, value] : entries) {
        stream.WriteText(key);
        stream.WriteText(value);
    }
}

size_t CConfigStoreSO::SerializeSize() const {
    size_t size = sizeof(int32_t);
    for (const auto& [key, value] : entries) size += 2 * sizeof(int32_t) + key.size() + value.size();
    return size;
}

bool CConfigStoreSO::DeSerializeL(CZEPBufStream& stream) {
    entries.clear();
    int32_t count = 0;
    if (!stream.ReadInt(count)) return false;
    for (; count > 0; --count) {
        std::string key;
        std::string value;
        if (!stream.ReadText(key) || !stream.ReadText(value)) return false;
        entries.emplace(std::move(key), std::move(value));
    }
    return true;
}

void TIMSO::WriteIntoStreamL(CZEPBufStream& stream) const {
    for (const int32_t id : {srcId, cmdId, destId}) stream.WriteInt(id);
}

bool TIMSO::ReadFromStreamL(CZEPBufStream& stream) {
    return stream.ReadInt(srcId) && stream.ReadInt(cmdId) && stream.ReadInt(destId);
}

bool TIMSO::GetInfoFromDataL(std::string data) {
    CZEPBufStream stream(data);
    return ReadFromStreamL(stream);
}
