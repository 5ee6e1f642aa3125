// One person at the local table, as the game sees them. The user manager owns every such record.
#pragma once

#include <string>

#include "hall/api/modules/event_producer.h"
#include "hall/api/modules/module_registry.h"
#include "hall/api/users/player_detail.h"

namespace LxGame {

// A team's number: the player's chair, until the table server says otherwise.
enum class enmPlayerTeam : int32_t {};

class IUser : public IGameObject, public IEventProducer {
public:
    static constexpr uint32_t kModuleId = kUserModuleId;

    virtual bool Initialize(const GAME_PLAYER_INFO& info) = 0;
    virtual void GetUserInfo(GAME_PLAYER_INFO& info) const = 0;
    virtual void GetUserFamilyInfo(PLAYER_FAMILY_INFO& info) const = 0;
    virtual void SetUserFamilyInfo(const PLAYER_FAMILY_INFO& info) = 0;

    virtual uint32_t GetUin() const = 0;
    virtual int16_t GetPlayerId() const = 0;
    virtual bool IsLocalUser() const = 0;
    virtual uint32_t GetIdentity() const = 0;
    virtual void SetIdentity(uint32_t identity) = 0;
    virtual bool IsVip() const = 0;
    virtual bool IsVisible() const = 0;
    virtual int16_t GetOrgID() const = 0;
    virtual uint8_t GetPosition() const = 0;
    virtual char GetGender() const = 0;  // 'M' for male
    virtual int16_t GetAge() const = 0;
    virtual uint8_t GetIconID() const = 0;

    // Texts are cut to the buffer and terminated.
    virtual bool GetNickName(char* buffer, size_t size) const = 0;
    virtual void SetNickName(const char* name) = 0;
    virtual const char* GetUserCustomNickName() const = 0;
    virtual void SetUserCustomNickName(const char* name) = 0;
    // False when the user has no custom face.
    virtual bool GetCustomFace(char* buffer, int size) const = 0;
    virtual void SetCustomFace(const char* face) = 0;

    virtual int16_t GetTableID() const = 0;
    virtual int8_t GetSeatID() const = 0;
    virtual int16_t GetViewSeat() const = 0;
    // Also enters the seat in the user manager's table, under this user's chair.
    virtual void SetViewSeat(int16_t seat) = 0;
    virtual USER_STATUS GetState() const = 0;
    virtual void SetState(USER_STATUS state) = 0;
    // Neither looking on nor standing by.
    virtual bool IsPlayer() const = 0;
    virtual bool IsStanderBy() const = 0;
    virtual void SetStanderBy(bool standerBy) = 0;
    // Answers IsPlayer().
    virtual bool GetTeam(enmPlayerTeam& team) const = 0;
    virtual void SetTeam(enmPlayerTeam team) = 0;
    virtual int32_t GetTrusteeStatus() const = 0;
    virtual void SetTrusteeStatue(int32_t status) = 0;
    virtual uint32_t GetWatchUin() const = 0;
    virtual bool IsEnterBeforeMe() const = 0;

    virtual uint8_t GetEscRate() const = 0;
    virtual uint8_t GetWinRate() const = 0;
    virtual uint8_t GetOffRate() const = 0;
    virtual int32_t GetPoints() const = 0;
    virtual int32_t GetMoney() const = 0;
    virtual int32_t GetWinGames() const = 0;
    virtual int32_t GetLoseGames() const = 0;
    virtual int32_t GetEqualGames() const = 0;
    virtual int64_t GetBean() const = 0;
    // The rank for the user's points. Without a rank table the name stays as it was.
    virtual void GetLevelName(std::string& name) const = 0;
};

}  // namespace LxGame
