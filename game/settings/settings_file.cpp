/*
 * Turns the settings record into a dictionary of decimal strings and back, with the scrambled-file
 * helpers doing the disk work. One pair of visitor templates lists the keys, and the Reader or
 * Writer handed to it sets the direction, so loading and saving share keys and encodings. Loading
 * starts from a default record and replaces only what the dictionary supplies; saving builds a new
 * dictionary from the whole record. A new stored field therefore needs one line in the visitor.
 */
#include "game/settings/settings_file.h"

#include <string>

#include "game/settings/scrambled_file.h"

namespace {

// Every value is decimal text. A volume is stored plus one, and a switch as 1 or 2.
constexpr int kVolumeOffset = 1;
constexpr int kSwitchOff = 1;
constexpr int kSwitchOn = 2;

// The file's keys, named once for reading and for writing.
template <class Archive, class Room>
void VisitRoom(Archive archive, Room& room) {
    archive.Number("sceneID", room.sceneID);
    archive.Number("onlineNum", room.onlineNum);
    archive.Number("lowLimit", room.lowLimit);
    archive.Number("upLimit", room.upLimit);
    archive.Number("mult", room.mult);
}

// Settings is deduced as const when saving and as mutable when loading, so one template serves
// both.
template <class Archive, class Settings>
void VisitSettings(Archive archive, Settings& settings) {
    // A volume of 40 is stored as 41, and the accepted stored range is 1 to 101.
    archive.Ranged("soundValue", settings.soundValue, kMaxVolume, kVolumeOffset);
    archive.Ranged("effectValue", settings.effectValue, kMaxVolume, kVolumeOffset);
    archive.Number("cardOpreationModule", settings.cardOpreationModule);
    archive.Flag("vibrateEnable", settings.vibrateEnable, kSwitchOff, kSwitchOn);
    archive.Ranged("cardBackIndex", settings.cardBackIndex, kCardBackCount - 1, 0);
    archive.Number("limitDayRedClassic", settings.limitDays[kCardBackRedClassic]);
    archive.Number("limitDayGreenAbundant", settings.limitDays[kCardBackGreenAbundant]);
    archive.Number("limitDayDragonDance", settings.limitDays[kCardBackDragonDance]);
    archive.Number("limitDayBlueFragrant", settings.limitDays[kCardBackBlueFragrant]);
    archive.Number("limitDayPinkBeauty", settings.limitDays[kCardBackPinkBeauty]);
    archive.Flag("lanchFromHall", settings.lanchFromHall, kSwitchOff, kSwitchOn);
    archive.Number("serverTime", settings.serverTime);
    // The key comes from the room's position in the table, not from its scene id, so reordering
    // the table would pair old files with the wrong rooms.
    for (std::size_t i = 0; i < settings.rooms.size(); ++i) {
        VisitRoom(archive.Nested("sceneOnlineInfo" + std::to_string(i)), settings.rooms[i]);
    }
    archive.Number("handTimes", settings.handTimes);
    archive.Number("trustTipTimes", settings.trustTipTimes);
    archive.Number("reSceneID", settings.replaySceneID);
    archive.Truth("m_firstLogin", settings.firstLogin);
    archive.Flag("isActivityInfoTiped", settings.activityInfoTiped, 0, 1);
    archive.Number("UpdateTipsTime", settings.updateTipsTime);
}

class Reader {
public:
    explicit Reader(const engine::Dictionary* dictionary) : m_dictionary(dictionary) {}

    // A missing room gives a Reader without a dictionary; its lookups then find nothing and the
    // room keeps its defaults.
    Reader Nested(const std::string& key) const { return Reader(Find<engine::Dictionary>(key)); }

    template <class Integer>
    void Number(const char* key, Integer& value) const {
        if (const auto* text = Find(key)) value = static_cast<Integer>(text->ToInt());
    }

    void Ranged(const char* key, std::uint8_t& value, int max, int offset) const {
        // Starting from the current value lets a missing key pass the range check and write the
        // same value back. For a volume, a stored 0 or 102 is rejected and the current value
        // stays.
        int stored = value + offset;
        Number(key, stored);
        if (stored >= offset && stored <= max + offset) value = static_cast<std::uint8_t>(stored - offset);
    }

    // Only the on value counts as true, so with 1 and 2 a stored 0 also reads as off.
    void Flag(const char* key, bool& value, int /*off*/, int on) const {
        if (const auto* text = Find(key)) value = text->ToInt() == on;
    }

    void Truth(const char* key, bool& value) const {
        if (const auto* text = Find(key))
            value = !text->Text().empty() && text->Text() != "0" && text->Text() != "false";
    }

private:
    template <class T = engine::String>
    const T* Find(std::string_view key) const {
        return m_dictionary ? m_dictionary->Find<T>(key) : nullptr;
    }

    const engine::Dictionary* m_dictionary;
};

class Writer {
public:
    explicit Writer(engine::Dictionary& dictionary) : m_dictionary(dictionary) {}

    Writer Nested(const std::string& key) const {
        const engine::Ref<engine::Dictionary> nested = new engine::Dictionary;
        m_dictionary.Set(key, nested);
        // The Writer holds a plain reference, so it relies on the parent dictionary keeping the
        // nested one alive once the local Ref is gone.
        return Writer(*nested);
    }

    void Number(const char* key, int value) const { m_dictionary.SetString(key, std::to_string(value)); }
    void Ranged(const char* key, int value, int /*max*/, int offset) const { Number(key, value + offset); }
    void Flag(const char* key, bool value, int off, int on) const { Number(key, value ? on : off); }
    void Truth(const char* key, bool value) const { Flag(key, value, 0, 1); }

private:
    engine::Dictionary& m_dictionary;
};

}  // namespace

std::optional<UserDefaultSetInfo> LoadSettingsFile() {
    const auto dictionary = Utils::loadDictFromEncFile(kSettingsFileName);
    if (!dictionary) return std::nullopt;
    // Begins with the defaults, which is how keys absent from an older or partial file get a
    // value.
    UserDefaultSetInfo settings;
    VisitSettings(Reader(dictionary), settings);
    return settings;
}

bool SaveSettingsFile(const UserDefaultSetInfo& settings) {
    // Keys of the earlier file that the visitor does not list are not carried over.
    engine::Dictionary dictionary;
    VisitSettings(Writer(dictionary), settings);
    return Utils::saveDictToEncFile(&dictionary, kSettingsFileName);
}
