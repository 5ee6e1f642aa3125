// The accounts that have logged in on this device, oldest first. Changes reach the file only through Save.
#pragma once

#include <array>
#include <cstdint>

namespace LxGame {

// As it lies in the file, except that the last two fields are enciphered there.
struct _tagAuthRemeberInfo {
    uint32_t uin = 0;
    uint32_t remember = 0;   // 1 when the password signature is kept
    uint32_t autoLogin = 0;  // kLoginAutomatically or 0
    uint32_t signatureLength = 0;
    std::array<uint8_t, 1056> signature{};
    std::array<char, 40> sessionId{};  // may fill the field and then has no terminator
};
static_assert(sizeof(_tagAuthRemeberInfo) == 1112);

class IAuthRemeberUserInfo {
public:
    virtual ~IAuthRemeberUserInfo() = default;

    // Replaces the list by the file's. Always answers 0.
    virtual int Initialize() = 0;
    // Saves.
    virtual void Unitialize() = 0;
    // Looks info->uin up and fills in the rest.
    virtual bool GetUserRemeberInfo(_tagAuthRemeberInfo* info) const = 0;
    // The record becomes the newest, in place of an earlier one of its account.
    virtual bool AddUserRemeberInfo(const _tagAuthRemeberInfo* info) = 0;
    virtual void DelUserRemeberInfo(uint32_t uin) = 0;
    virtual int GetRemeberUserNum() const = 0;
    virtual bool GetRemeberUserAt(int index, _tagAuthRemeberInfo* info) const = 0;
    // Keeps at most the `count` newest.
    virtual void Resize(uint32_t count) = 0;
    virtual void Save() = 0;
};

IAuthRemeberUserInfo* GetAuthRemeberUserInfoInstance();

}  // namespace LxGame
