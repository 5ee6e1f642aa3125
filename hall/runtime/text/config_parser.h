// The hall's INI files. The one shared parser holds one file at a time: finish with it before
// calling anything that may open another. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace LxGame {

struct KeyNode {
    std::string key;
    std::string value;
};

struct _tag_SECTION {
    std::string name;
    std::vector<KeyNode> keys;  // in the order of their first appearance
};

// Names are case-sensitive. A value ends at its first blank.
class IConfigParser {
public:
    virtual ~IConfigParser() = default;

    virtual bool Open(const char* path) = 0;
    virtual bool Open(const unsigned char* data, int length) = 0;
    virtual void Close() = 0;
    // Counts every header parsed and every section created since construction.
    virtual int SizeSection() const = 0;
    // Always 0; GetSection gives the keys.
    virtual int SizeKeyNode(const std::string& section) const = 0;
    virtual bool Write(const std::string& path) const = 0;
    virtual bool IsOpen() const = 0;

    // When the value is missing or nothing is open: false, and `out` takes `fallback`.
    virtual bool GetInteger(const std::string& section, const std::string& key, int& out, int fallback) const = 0;
    virtual bool GetFloat(const std::string& section, const std::string& key, float& out, float fallback) const = 0;
    virtual bool GetBoolean(const std::string& section, const std::string& key, bool& out, bool fallback) const = 0;
    virtual bool GetString(const std::string& section, const std::string& key, std::string& out,
                           const std::string& fallback) const = 0;

    // An empty section, key or value stores nothing.
    virtual void WriteInteger(const std::string& section, const std::string& key, int value) = 0;
    virtual void WriteFloat(const std::string& section, const std::string& key, float value) = 0;
    virtual void WriteBoolean(const std::string& section, const std::string& key, bool value) = 0;
    virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;

    // Null when missing; valid until the next Open or Close.
    virtual const _tag_SECTION* GetSection(const std::string& section) const = 0;
};

extern "C" IConfigParser* GetConfigParserInstance();
void ReleaseConfigParser();

}  // namespace LxGame
