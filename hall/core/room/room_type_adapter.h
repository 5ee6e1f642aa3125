// Answers the hall's questions about the kind of room it is in. Before Initialize every answer is zero or empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "hall/core/room/room_guide_string_parser.h"

namespace LxGame {

enum class PhotoType { None = 0, First = 1, Second = 2 };

class IRoomTypeAdapter {
public:
    virtual ~IRoomTypeAdapter() = default;

    virtual bool Initialize() = 0;
    virtual void Finalize() = 0;
    virtual void ParseRoomType(std::string_view guide) = 0;
    virtual void ParseRoomShowID(std::string_view show) = 0;

    bool IsRandomRoom() const { return Parser().IsRandomRoom(); }
    bool IsMassRoom() const { return Parser().IsMassRoom(); }
    bool IsMatchRoom() const { return Parser().IsMatchRoom(); }
    bool IsNonUIRoom() const { return Parser().IsNonUIRoom(); }
    bool IsSceneRoom() const { return Parser().IsSceneRoom(); }
    bool IsDanLimitRoom() const { return Parser().IsDanLimitRoom(); }
    bool IsNeedDanInfoRoom() const { return Parser().IsNeedDanInfoRoom(); }
    bool IsDoonerRoom() const { return Parser().IsDoonerRoom(); }
    bool IsPlatinumcardRoom() const { return Parser().IsPlatinumcardRoom(); }
    bool IsPlatformMatchRoom() const { return Parser().IsPlatformRoom(); }
    bool IsShowPlatiInfo() const { return Parser().IsShowPlatiInfo(); }
    RoomType GetRoomType() const { return Parser().GetRoomType(); }
    int32_t GetRoomHideProperty() const { return Parser().GetRoomHideProperty(); }
    int32_t GetSupportInfo() const { return Parser().GetSupportInfo(); }
    std::optional<int32_t> GetTablePictrueConfig() const { return Parser().GetTablePictrueConfig(); }
    std::optional<int32_t> GetAchievementPanelConfig() const { return Parser().GetAchievementPanelConfig(); }
    auto GetGuideStringFromIndex(uint8_t key) const { return Parser().GetGuideStringFromIndex(key); }
    auto GetShowStringFromIndex(uint8_t key) const { return Parser().GetShowStringFromIndex(key); }

    // Nothing is hidden from an administrator.
    virtual bool IsHideInfoRoom() const = 0;
    virtual bool IsAdministrator() const = 0;
    virtual bool IsRoomSitableInGame() const = 0;
    virtual bool IsVideoRoom() const = 0;
    virtual int32_t GetVideoParam() const = 0;
    virtual bool IsRegionTabFirst() const = 0;
    virtual bool IsShowLargeTable() const = 0;
    virtual bool IsCustomFaceRoom() = 0;
    // Settled by the first call.
    virtual PhotoType GetShowPhotoType() = 0;
    // True when the value changed, which it can only in a room with photos.
    virtual bool TrySetForceShowRoom(long value) = 0;
    virtual bool IsMiniRoom() const = 0;
    virtual std::optional<int32_t> GetRoomSceneID() const = 0;
    virtual bool IsAvatarRoom() const = 0;
    virtual void SetAvatarRoom(bool avatarRoom) = 0;
    virtual bool IsToolBarRoom() const = 0;
    virtual void SetToolBarRoom() = 0;

protected:
    virtual const IRoomGuideStringParser& Parser() const = 0;
};

class CRoomTypeAdapter final : public IRoomTypeAdapter {
public:
    bool Initialize() override;
    void Finalize() override;
    void ParseRoomType(std::string_view guide) override;
    void ParseRoomShowID(std::string_view show) override;

    bool IsHideInfoRoom() const override { return Parser().IsHideInfoRoom() && !IsAdministrator(); }
    bool IsAdministrator() const override;
    bool IsRoomSitableInGame() const override;
    bool IsVideoRoom() const override;
    int32_t GetVideoParam() const override;
    bool IsRegionTabFirst() const override;
    bool IsShowLargeTable() const override;
    bool IsCustomFaceRoom() override;
    PhotoType GetShowPhotoType() override;
    bool TrySetForceShowRoom(long value) override;
    bool IsMiniRoom() const override;
    std::optional<int32_t> GetRoomSceneID() const override;
    bool IsAvatarRoom() const override { return m_avatarRoom; }
    void SetAvatarRoom(bool avatarRoom) override { m_avatarRoom = avatarRoom; }
    bool IsToolBarRoom() const override { return m_toolBarRoom; }
    void SetToolBarRoom() override { m_toolBarRoom = true; }

private:
    const IRoomGuideStringParser& Parser() const override;
    bool HasAttribute(int32_t bit) const { return (Parser().GetRoomAttribute() & bit) != 0; }

    std::unique_ptr<IRoomGuideStringParser> m_parser;
    long m_forceShowRoom = 0;
    std::optional<PhotoType> m_photoType;
    bool m_avatarRoom = false;
    bool m_toolBarRoom = false;
};

}  // namespace LxGame
