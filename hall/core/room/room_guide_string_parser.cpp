/*
 * Splits a room's two texts into fields and derives the room's facts from them, driven by tables
 * that pair a key with a member of RoomFacts. A parse replaces the stored fields of its text, and
 * the lookups by key search those fields. The facts live longer: a later parse can set or
 * overwrite them, but only Initialize and Finalize reset them.
 */
#include "hall/core/room/room_guide_string_parser.h"

#include "common/numbers.h"
#include "hall/core/room/room_texts.h"

namespace LxGame {
namespace {

// The text is cut before it is split, so a field that crosses the limit loses its end.
constexpr size_t kMaxGuideLength = 511;
constexpr size_t kMaxShowLength = 255;
constexpr size_t kMaxFields = 24;

// Of several keys that are present, the last in this table decides.
constexpr struct {
    uint8_t key;
    RoomType type;
} kTypeKeys[] = {
    {5, RoomType::Random}, {42, RoomType::Mass},     {49, RoomType::Scene},
    {70, RoomType::NonUI}, {51, RoomType::DanLimit}, {47, RoomType::Match},
};

// A value longer than maxLength is not shortened but read as 0.
struct NumberKey {
    uint8_t key;
    size_t maxLength;
};

// Serves two tables: the presence of the key makes the room a platform room, and its value is the
// match type.
constexpr NumberKey kMatchTypeKey{73, 31};
constexpr NumberKey kTablePictureKey{2, 9};
constexpr NumberKey kAchievementPanelKey{65, 9};

// Presence alone sets a flag; the value is not looked at, so "7:0" sets hideInfo too.
constexpr struct {
    uint8_t key;
    bool RoomFacts::*flag;
} kFlagKeys[] = {
    {60, &RoomFacts::platinumCard}, {64, &RoomFacts::showPlatinumInfo}, {7, &RoomFacts::hideInfo},
    {21, &RoomFacts::dooner},       {56, &RoomFacts::needDanInfo},      {kMatchTypeKey.key, &RoomFacts::platform},
};

constexpr struct {
    NumberKey key;
    int32_t RoomFacts::*number;
} kNumberKeys[] = {
    {{61, 259}, &RoomFacts::hideProperty},
    {{68, 259}, &RoomFacts::supportInfo},
    {{39, 9}, &RoomFacts::attribute},
    {kMatchTypeKey, &RoomFacts::matchType},
};

constexpr uint8_t kShowIdKey = 1;
constexpr size_t kMaxShowIdLength = 22;
constexpr std::string_view kShowIdPrefix = "361";

std::optional<std::string> GetStringFromIndex(const std::vector<std::string>& fields, uint8_t key) {
    // The colon belongs to the prefix. Without it, key 5 would also match the field "56:1".
    const std::string prefix = std::to_string(key) + ':';
    for (const std::string& field : fields) {
        if (field.starts_with(prefix)) return field.substr(prefix.size());
    }
    return std::nullopt;
}

std::optional<int32_t> GetNumber(const std::vector<std::string>& fields, NumberKey key) {
    return RoomValueAsNumber(GetStringFromIndex(fields, key.key), key.maxLength);
}

}  // namespace

std::optional<int32_t> RoomValueAsNumber(const std::optional<std::string>& value, size_t maxLength) {
    // Keeps a missing key apart from an overlong value: the first gives nullopt, the second 0.
    if (!value) return std::nullopt;
    return value->size() <= maxLength ? common::LeadingNumber<int32_t>(*value) : 0;
}

bool CRoomGuideStringParser::Initialize() {
    Finalize();
    return true;
}

void CRoomGuideStringParser::Finalize() {
    m_guideFields.clear();
    m_showFields.clear();
    m_facts = {};
}

void CRoomGuideStringParser::ParseRoomType(std::string_view guide) {
    if (guide.empty()) return;
    m_guideFields = SplitFields(guide.substr(0, kMaxGuideLength), ';', kMaxFields);
    // The order of the table decides, not that of the text: "47:1;5:1" makes a Match room, as key
    // 47 comes after key 5 in the table.
    for (const auto& [key, type] : kTypeKeys) {
        if (GetGuideStringFromIndex(key)) m_facts.type = type;
    }
    for (const auto& [key, flag] : kFlagKeys) {
        if (GetGuideStringFromIndex(key)) m_facts.*flag = true;
    }
    for (const auto& [key, number] : kNumberKeys) {
        // A missing key leaves the number from an earlier parse alone; an overlong value
        // overwrites it with 0.
        if (const auto value = GetNumber(m_guideFields, key)) m_facts.*number = *value;
    }
}

void CRoomGuideStringParser::ParseRoomShowID(std::string_view show) {
    if (show.empty()) return;
    m_showFields = SplitFields(show.substr(0, kMaxShowLength), ';', kMaxFields);
    const std::optional<std::string> id = GetShowStringFromIndex(kShowIdKey);
    // The limit counts the prefix as well. "1:3617" sets the fact, "1:3507" does not, and neither
    // clears one that was set before.
    if (id && id->size() <= kMaxShowIdLength && id->starts_with(kShowIdPrefix)) m_facts.showId = true;
}

std::optional<std::string> CRoomGuideStringParser::GetGuideStringFromIndex(uint8_t key) const {
    return GetStringFromIndex(m_guideFields, key);
}

std::optional<std::string> CRoomGuideStringParser::GetShowStringFromIndex(uint8_t key) const {
    return GetStringFromIndex(m_showFields, key);
}

std::optional<int32_t> CRoomGuideStringParser::GetTablePictrueConfig() const {
    return GetNumber(m_guideFields, kTablePictureKey);
}

std::optional<int32_t> CRoomGuideStringParser::GetAchievementPanelConfig() const {
    return GetNumber(m_guideFields, kAchievementPanelKey);
}

int32_t CRoomGuideStringParser::GetMatchType() {
    // Looks the number up again and stores it, falling back on the stored value when the current
    // guide has no such key.
    m_facts.matchType = GetNumber(m_guideFields, kMatchTypeKey).value_or(m_facts.matchType);
    return m_facts.matchType;
}

}  // namespace LxGame
