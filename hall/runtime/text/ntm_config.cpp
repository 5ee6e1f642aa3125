/*
 * Reads INI text into sections, answers typed lookups and writes the sections back as text. Both
 * Open forms clear the old content and run Parse, which takes one line at a time and stores pairs
 * through WriteString, the same way in that callers use. The sections live in a list that keeps
 * their order, while a map by name leads to each section and to the positions of its keys. The two
 * must change together, because the map points into the list.
 */
#include "hall/runtime/text/ntm_config.h"

#include <cstdio>
#include <cstdlib>

#include "common/atomic_file.h"
#include "common/numbers.h"
#include "hall/runtime/system/singleton.h"
#include "hall/runtime/text/file_memory_read_stream.h"

namespace LxGame {
namespace {

using namespace std::string_view_literals;

constexpr size_t kMaxSectionLength = 33;
constexpr size_t kMaxKeyLength = 255;
constexpr size_t kMaxValueLength = 255;
constexpr size_t kMaxWrittenPiece = 255;

constexpr auto kLineEnds = "\r\n"sv;
// The sv suffix keeps the leading null byte in the set; as a plain C string this would end before
// its first character.
constexpr auto kIgnoredAtLineStart = "\0\xFF \r\n"sv;

// Too long a text is cut rather than its punctuation, so that the lines stay apart.
std::string Piece(const std::string& before, const std::string& text, const std::string& after) {
    // The limit of 255 includes the punctuation: a section name keeps 252 bytes, a key or a value
    // 253.
    return before + text.substr(0, kMaxWrittenPiece - before.size() - after.size()) + after;
}

}  // namespace

bool NTMConfig::Open(const char* path) {
    if (!path) return false;
    // Comes after the null check, so a null path leaves the current content open, while an
    // unreadable file closes it.
    Close();
    return Parse(FileMemoryReadStream(path));
}

bool NTMConfig::Open(const unsigned char* data, int length) {
    Close();
    return Parse(FileMemoryReadStream(data, length));
}

void NTMConfig::Close() {
    // Ends the pointers that GetSection gave out. The section counter is not reset.
    m_sections.clear();
    m_index.clear();
    m_open = false;
}

bool NTMConfig::Parse(FileMemoryReadStream text) {
    if (text.Failed()) return false;
    std::string section;
    for (text.Skip(kIgnoredAtLineStart); !text.IsEnd(); text.Skip(kIgnoredAtLineStart)) {
        const bool isComment = text.Peek() == '#';
        // One line beyond the limits ends the whole parse with m_open still false, so the getters
        // give their fallbacks. Pairs before the first header have an empty section name, and
        // WriteString drops them.
        if (!isComment && !(text.Peek() == '[' ? ParseHeader(text, section) : ParsePair(text, section))) return false;
        // Drops what follows the value or the closing bracket, as well as whole comment lines.
        text.GetUntil(kLineEnds);
    }
    text.Close();
    m_open = true;
    return true;
}

bool NTMConfig::ParseHeader(FileMemoryReadStream& text, std::string& section) {
    // The run still starts with the opening bracket, which substr removes: "[Net]" gives "[Net"
    // and then "Net". Reaching the end means that no closing bracket came.
    section = text.GetUntil("]").substr(1);
    if (text.IsEnd() || section.size() > kMaxSectionLength) return false;
    // WriteString counts again when the first pair creates the section, so "[Net]" followed by
    // "port=80" adds 2. A header without pairs creates no section.
    ++m_sectionCounter;
    return true;
}

// The search for the equals sign runs on across line ends.
bool NTMConfig::ParsePair(FileMemoryReadStream& text, const std::string& section) {
    // In "port = 8080 x" the key is "port", the search stops at the equals sign, Get takes it,
    // Skip passes the blank and the value is "8080".
    const std::string key = text.GetUntil(" \t=");
    if (key.size() > kMaxKeyLength) return false;
    text.GetUntil("=");
    text.Get();
    text.Skip(" \t");
    // A long value is cut to 255 bytes, where a long key fails the parse. An empty value stores
    // nothing, so an earlier one for the same key stays.
    WriteString(section, key, text.GetUntil(" \t\r\n").substr(0, kMaxValueLength));
    return true;
}

bool NTMConfig::Write(const std::string& path) const {
    std::string text;
    for (const _tag_SECTION& section : m_sections) {
        text += Piece("[", section.name, "]\n");
        // Gives "port\t= 8080", which ParsePair reads back as the same key and value.
        for (const auto& [key, value] : section.keys) text += Piece("", key, "\t=") + Piece(" ", value, "\n");
    }
    if (common::WriteFileAtomically(path, common::AsBytes(text))) return true;
    std::fprintf(stderr, "Can't Open %s file!\n", path.c_str());
    return false;
}

const _tag_SECTION* NTMConfig::GetSection(const std::string& section) const {
    static const auto& kNameless = *new _tag_SECTION;  // never destroyed: exit() may run on another thread
    if (section.empty()) return &kNameless;
    const auto found = m_index.find(section);
    return found != m_index.end() ? found->second.section : nullptr;
}

const std::string* NTMConfig::FindValue(const std::string& section, const std::string& key) const {
    // Without a successful Open nothing is found, even if WriteString has stored values.
    const auto found = m_open ? m_index.find(section) : m_index.end();
    if (found == m_index.end()) return nullptr;
    const auto node = found->second.keys.find(key);
    return node != found->second.keys.end() ? &found->second.section->keys[node->second].value : nullptr;
}

bool NTMConfig::GetInteger(const std::string& section, const std::string& key, int& out, int fallback) const {
    const std::string* value = FindValue(section, key);
    out = value ? common::LeadingNumber<int>(*value) : fallback;
    return value;
}

bool NTMConfig::GetFloat(const std::string& section, const std::string& key, float& out, float fallback) const {
    const std::string* value = FindValue(section, key);
    // Text that is no number gives 0 and still answers true; the fallback is for a missing value
    // only.
    out = value ? static_cast<float>(std::strtod(value->c_str(), nullptr)) : fallback;
    return value;
}

bool NTMConfig::GetBoolean(const std::string& section, const std::string& key, bool& out, bool fallback) const {
    const std::string* value = FindValue(section, key);
    // Any other spelling, such as "1" or "yes", is false and does not lead to the fallback.
    out = value ? *value == "true" || *value == "TRUE" || *value == "True" : fallback;
    return value;
}

bool NTMConfig::GetString(const std::string& section, const std::string& key, std::string& out,
                          const std::string& fallback) const {
    const std::string* value = FindValue(section, key);
    out = value ? *value : fallback;
    return value;
}

void NTMConfig::WriteInteger(const std::string& section, const std::string& key, int value) {
    WriteString(section, key, std::to_string(value));
}

void NTMConfig::WriteFloat(const std::string& section, const std::string& key, float value) {
    // std::to_string writes six decimals: 0.5 becomes "0.500000", and 0.0000001 becomes
    // "0.000000".
    WriteString(section, key, std::to_string(value));
}

void NTMConfig::WriteBoolean(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "True" : "False");
}

void NTMConfig::WriteString(const std::string& section, const std::string& key, const std::string& value) {
    if (section.empty() || key.empty() || value.empty()) return;
    const auto [entry, isNewSection] = m_index.try_emplace(section);
    IndexEntry& found = entry->second;
    if (isNewSection) {
        found.section = &m_sections.emplace_back(_tag_SECTION{.name = section});
        ++m_sectionCounter;
    }
    std::vector<KeyNode>& keys = found.section->keys;
    // The size before the insertion is the new key's position: with two keys stored, the third
    // gets 2. A repeated key keeps its position, and only its value is replaced.
    const auto [node, isNewKey] = found.keys.try_emplace(key, keys.size());
    if (isNewKey) {
        keys.push_back({.key = key, .value = value});
    } else {
        keys[node->second].value = value;
    }
}

IConfigParser* GetConfigParserInstance() {
    return &Singleton<NTMConfig>::Get();
}

void ReleaseConfigParser() {
    // The next GetConfigParserInstance creates an empty parser; earlier pointers to the parser or
    // its sections are no longer valid.
    Singleton<NTMConfig>::Release();
}

}  // namespace LxGame
