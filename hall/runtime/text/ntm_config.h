// The INI parser behind GetConfigParserInstance.
#pragma once

#include <list>
#include <map>

#include "hall/runtime/text/config_parser.h"

namespace LxGame {

class FileMemoryReadStream;

class NTMConfig final : public IConfigParser {
public:
    NTMConfig() = default;
    explicit NTMConfig(const char* path) { Open(path); }

    bool Open(const char* path) override;
    bool Open(const unsigned char* data, int length) override;
    void Close() override;
    int SizeSection() const override { return m_sectionCounter; }
    int SizeKeyNode(const std::string& /*section*/) const override { return 0; }
    bool Write(const std::string& path) const override;
    bool IsOpen() const override { return m_open; }

    bool GetInteger(const std::string& section, const std::string& key, int& out, int fallback) const override;
    bool GetFloat(const std::string& section, const std::string& key, float& out, float fallback) const override;
    bool GetBoolean(const std::string& section, const std::string& key, bool& out, bool fallback) const override;
    bool GetString(const std::string& section, const std::string& key, std::string& out,
                   const std::string& fallback) const override;

    void WriteInteger(const std::string& section, const std::string& key, int value) override;
    void WriteFloat(const std::string& section, const std::string& key, float value) override;
    void WriteBoolean(const std::string& section, const std::string& key, bool value) override;
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

    const _tag_SECTION* GetSection(const std::string& section) const override;

private:
    bool Parse(FileMemoryReadStream text);
    // Both start at the first byte of their line, and answer false when it is beyond the limits.
    bool ParseHeader(FileMemoryReadStream& text, std::string& section);
    bool ParsePair(FileMemoryReadStream& text, const std::string& section);
    const std::string* FindValue(const std::string& section, const std::string& key) const;

    // A section of m_sections, and where each of its keys is in it.
    struct IndexEntry {
        _tag_SECTION* section = nullptr;
        std::map<std::string, size_t, std::less<>> keys;
    };

    std::list<_tag_SECTION> m_sections;  // a list, so that a write leaves handed-out sections where they are
    std::map<std::string, IndexEntry, std::less<>> m_index;  // by name, so that a large file is read in n log n
    int m_sectionCounter = 0;
    bool m_open = false;
};

}  // namespace LxGame
