// One player as the hall knows him: the server's detail and the face numbers worked out from it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hall/core/table/players/player_detail.h"

namespace LxGame {

class IVistroPlayerInfo {
public:
    virtual ~IVistroPlayerInfo() = default;

    virtual void SetPlayerDetail(const tagPlayerDetail& detail) = 0;
    virtual tagPlayerDetail& GetPlayerDetail() = 0;
    virtual const tagPlayerDetail& GetPlayerDetail() const = 0;
    // The detail in the game's form. False, with `out` untouched, for a record without an account number.
    virtual bool GetGamePlayerDetail(TPlayerDetail& out) const = 0;
    virtual uint8_t GetAmendedFaceID() const = 0;
    // The amended face id when the game has a picture for it, else 0.
    virtual uint8_t GetGameAmendedFaceID() const = 0;
    // A name that does not fit the nickname's field is ignored.
    virtual void SetNickName(std::string_view name) = 0;
    // The account number as others may see it.
    virtual std::string FormatUIN() const = 0;

    uint32_t GetUIN() const { return GetPlayerDetail().uin; }
    int16_t GetPlayerID() const { return GetPlayerDetail().playerId; }
    const char* GetNickName() const { return GetPlayerDetail().nickName.c_str(); }
    uint8_t GetFaceID() const { return GetPlayerDetail().face; }
    uint8_t GetGender() const { return GetPlayerDetail().gender; }
    int16_t GetAge() const { return GetPlayerDetail().age; }
    uint32_t GetIdentity() const { return GetPlayerDetail().identity; }
    int16_t GetTableID() const { return GetPlayerDetail().tableId; }
    uint8_t GetSeatID() const { return GetPlayerDetail().seat; }
    enmUserStatus GetStatus() const { return GetPlayerDetail().status; }
    bool IsIncog() const { return (GetIdentity() & kIdentityIncognito) != 0; }
    bool IsAdministrator() const { return (GetIdentity() & kIdentityAdministrator) != 0; }
    bool IsLookingOn() const { return GetStatus() == enmUserStatus::LookingOn; }
    bool IsVip() const { return (GetIdentity() & kIdentityVip) != 0; }
    // A player who is no longer a VIP keeps his level.
    unsigned VipLevel() const { return VipLevelOf(GetIdentity()); }

    void SetUIN(uint32_t uin) { GetPlayerDetail().uin = uin; }
    void SetPlayerID(int16_t playerId) { GetPlayerDetail().playerId = playerId; }
    void SetFaceID(uint8_t face) { GetPlayerDetail().face = face; }
    void SetGender(uint8_t gender) { GetPlayerDetail().gender = gender; }
    void SetAge(int16_t age) { GetPlayerDetail().age = age; }
    void SetIdentity(uint32_t identity) { GetPlayerDetail().identity = identity; }
    void SetTableID(int16_t tableId) { GetPlayerDetail().tableId = tableId; }
    void SetSeatID(uint8_t seat) { GetPlayerDetail().seat = seat; }
    void SetStatus(enmUserStatus status) { GetPlayerDetail().status = status; }

    void Place(int16_t tableId, uint8_t seat, enmUserStatus status) {
        SetTableID(tableId);
        SetSeatID(seat);
        SetStatus(status);
    }
};

class CVistroPlayerInfoImp final : public IVistroPlayerInfo {
public:
    void SetPlayerDetail(const tagPlayerDetail& detail) override { m_detail = detail; }
    tagPlayerDetail& GetPlayerDetail() override { return m_detail; }
    const tagPlayerDetail& GetPlayerDetail() const override { return m_detail; }
    bool GetGamePlayerDetail(TPlayerDetail& out) const override;
    uint8_t GetAmendedFaceID() const override;
    uint8_t GetGameAmendedFaceID() const override;
    void SetNickName(std::string_view name) override;
    std::string FormatUIN() const override;

private:
    tagPlayerDetail m_detail;
};

}  // namespace LxGame
