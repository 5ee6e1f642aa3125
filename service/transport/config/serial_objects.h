// Objects that write themselves to a byte string and read themselves back. Integers are little-endian.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Appends to a borrowed byte string, or reads it from its start.
class CZEPBufStream {
public:
    explicit CZEPBufStream(std::string& buffer) : m_buffer(buffer) {}

    void WriteInt(int32_t value);
    // Its length, then its bytes.
    void WriteText(std::string_view text);
    bool ReadInt(int32_t& value);
    bool ReadText(std::string& text);
    size_t Position() const { return m_position; }

private:
    void Append(std::string_view bytes);
    std::string_view Rest() const { return std::string_view(m_buffer).substr(m_position); }

    std::string& m_buffer;
    size_t m_position = 0;
};

class CIMSO {
public:
    virtual ~CIMSO() = default;
    virtual void SerializeL(CZEPBufStream& stream) const = 0;
    virtual size_t SerializeSize() const = 0;
    virtual bool DeSerializeL(CZEPBufStream& stream) = 0;

    std::string SerializeToDataL() const;
    bool DeSerializeFromDataL(std::string data);
};

// The content of the config store: a count, then each key and its value.
class CConfigStoreSO : public CIMSO {
public:
    void SerializeL(CZEPBufStream& stream) const override;
    size_t SerializeSize() const override;
    // The entries read before a failure stay.
    bool DeSerializeL(CZEPBufStream& stream) override;

    std::map<std::string, std::string> entries;
};

// The address of a message between processes.
struct TIMSO {
    int32_t srcId = 0;
    int32_t cmdId = 0;
    int32_t destId = 0;

    void WriteIntoStreamL(CZEPBufStream& stream) const;
    bool ReadFromStreamL(CZEPBufStream& stream);
    size_t GetSerializedSize() const { return 3 * sizeof(int32_t); }
    bool GetInfoFromDataL(std::string data);
};

class CIPCSO : public CIMSO {
public:
    int32_t GetSrcId() const { return m_ids.srcId; }
    int32_t GetCmdId() const { return m_ids.cmdId; }
    int32_t GetDestId() const { return m_ids.destId; }
    void SetSrcId(int32_t id) { m_ids.srcId = id; }
    void SetCmdId(int32_t id) { m_ids.cmdId = id; }
    void SetDestId(int32_t id) { m_ids.destId = id; }
    TIMSO GeTIMSO() const { return m_ids; }
    void SetIMSO(const TIMSO& ids) { m_ids = ids; }

    void SerializeL(CZEPBufStream& stream) const override { m_ids.WriteIntoStreamL(stream); }
    size_t SerializeSize() const override { return m_ids.GetSerializedSize(); }
    bool DeSerializeL(CZEPBufStream& stream) override { return m_ids.ReadFromStreamL(stream); }

private:
    TIMSO m_ids;
};
