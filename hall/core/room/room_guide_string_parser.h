// Reads a room's two configuration texts, the guide string and the show string: fields "<key>:<value>" between ";".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace LxGame {

enum class RoomType { None = 0, NonUI = 1, Scene = 3, DanLimit = 4, Random = 5, Match = 6, Mass = 7 };

// What the parses so far have found. A parse only adds to it.
struct RoomFacts {
    // A room has one type at a time, so the type queries of the parser exclude each other.
    RoomType type = RoomType::None;
    bool hideInfo = false;
    bool dooner = false;
    bool needDanInfo = false;
    bool platinumCard = false;
    bool showPlatinumInfo = false;
    // Set by the same key that supplies matchType, whatever its value.
    bool platform = false;
    bool showId = false;
    // A set of bits; CRoomTypeAdapter tests them one by one.
    int32_t attribute = 0;
    int32_t hideProperty = 0;
    int32_t supportInfo = 0;
    // Stays 0 both when the key is missing and when its value is too long.
    int32_t matchType = 0;
};

// An implementation supplies the parsing, the lookups and GetFacts. The short queries at the end
// are built on GetFacts, so they need no code of their own in a derived class.
class IRoomGuideStringParser {
public:
    virtual ~IRoomGuideStringParser() = default;

    // Both forget everything.
    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;

    // An empty text is ignored.
    virtual void ParseRoomType(std::string_view guide) = 0;
    // Fills the fields that GetShowStringFromIndex searches and leaves those of the guide string
    // untouched.
    virtual void ParseRoomShowID(std::string_view show) = 0;

    // The value of the first field with that key.
    virtual std::optional<std::string> GetGuideStringFromIndex(uint8_t key) const = 0;
    virtual std::optional<std::string> GetShowStringFromIndex(uint8_t key) const = 0;
    // Gives nullopt without the key and 0 for a value of more than 9 characters. The same holds
    // for the achievement panel.
    virtual std::optional<int32_t> GetTablePictrueConfig() const = 0;
    virtual std::optional<int32_t> GetAchievementPanelConfig() const = 0;
    // Not const, because it writes the number it finds back into the facts.
    virtual int32_t GetMatchType() = 0;
    // Refers to the parser's own facts in CRoomGuideStringParser, so a reference that is kept
    // shows the results of later parses.
    virtual const RoomFacts& GetFacts() const = 0;

    // Is None until a parsed guide contains one of the type keys.
    RoomType GetRoomType() const { return GetFacts().type; }
    bool IsRandomRoom() const { return GetRoomType() == RoomType::Random; }
    bool IsMassRoom() const { return GetRoomType() == RoomType::Mass; }
    bool IsMatchRoom() const { return GetRoomType() == RoomType::Match; }
    bool IsNonUIRoom() const { return GetRoomType() == RoomType::NonUI; }
    bool IsSceneRoom() const { return GetRoomType() == RoomType::Scene; }
    bool IsDanLimitRoom() const { return GetRoomType() == RoomType::DanLimit; }
    bool IsHideInfoRoom() const { return GetFacts().hideInfo; }
    bool IsDoonerRoom() const { return GetFacts().dooner; }
    bool IsNeedDanInfoRoom() const { return GetFacts().needDanInfo; }
    bool IsPlatinumcardRoom() const { return GetFacts().platinumCard; }
    bool IsShowPlatiInfo() const { return GetFacts().showPlatinumInfo; }
    bool IsPlatformRoom() const { return GetFacts().platform; }
    int32_t GetSupportInfo() const { return GetFacts().supportInfo; }
    int32_t GetRoomAttribute() const { return GetFacts().attribute; }
    int32_t GetRoomHideProperty() const { return GetFacts().hideProperty; }
};

class CRoomGuideStringParser final : public IRoomGuideStringParser {
public:
    bool Initialize() override;
    void Finalize() override;
    void ParseRoomType(std::string_view guide) override;
    void ParseRoomShowID(std::string_view show) override;
    std::optional<std::string> GetGuideStringFromIndex(uint8_t key) const override;
    std::optional<std::string> GetShowStringFromIndex(uint8_t key) const override;
    std::optional<int32_t> GetTablePictrueConfig() const override;
    std::optional<int32_t> GetAchievementPanelConfig() const override;
    int32_t GetMatchType() override;
    const RoomFacts& GetFacts() const override { return m_facts; }

private:
    // The raw fields of the last guide that was not empty. They are kept because some keys are
    // looked up on demand instead of being stored as facts.
    std::vector<std::string> m_guideFields;
    std::vector<std::string> m_showFields;
    // Outlives a new parse, unlike the two field lists.
    RoomFacts m_facts;
};

// A key's value as a decimal number; 0 for a value of more than `maxLength` characters.
std::optional<int32_t> RoomValueAsNumber(const std::optional<std::string>& value, size_t maxLength);

}  // namespace LxGame
