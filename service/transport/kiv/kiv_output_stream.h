// Writes tagged fields, each in the smallest form that holds it.
#pragma once

#include <concepts>
#include <map>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "service/transport/kiv/kiv_format.h"

namespace vodZEP {

class BufferWriter {
public:
    void writeBuf(common::ByteView bytes);
    // Keeps the storage.
    void reset() { m_bytes.clear(); }
    const common::Bytes& bytes() const { return m_bytes; }

private:
    common::Bytes m_bytes;
};

class KivOutputStream : public BufferWriter {
public:
    void write(int64_t value, uint8_t tag);
    void write(std::string_view text, uint8_t tag);
    void write(const common::Bytes& bytes, uint8_t tag);

    template <class T>
    void write(const std::vector<T>& list, uint8_t tag) {
        WriteCountedHead(KivType::List, tag, list.size());
        for (const T& element : list) write(element, kElementTag);
    }

    template <class Key, class Value>
    void write(const std::map<Key, Value>& map, uint8_t tag) {
        WriteCountedHead(KivType::Map, tag, map.size());
        for (const auto& [key, value] : map) {
            write(key, kKeyTag);
            write(value, kValueTag);
        }
    }

    template <KivRecord T>
    void write(const T& record, uint8_t tag) {
        WriteHead(KivType::StructBegin, tag);
        writeFields(record);
        WriteHead(KivType::StructEnd, 0);
    }

    // The fields alone, with nothing around them.
    template <KivRecord T>
    void writeFields(const T& record) {
        T::Fields(record, [this](uint8_t tag, const auto& value, bool = kRequired) { this->write(value, tag); });
    }

private:
    void WriteHead(KivType type, uint8_t tag);
    void WriteCountedHead(KivType type, uint8_t tag, size_t count);
    template <std::integral T>
    void WriteNumber(KivType type, uint8_t tag, T value);
};

}  // namespace vodZEP
