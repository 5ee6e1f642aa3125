// The login driver: owns the service engine, asks it for a password login and then for the tickets, and brings its
// results from the notify threads to the main thread. Everything here is for the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "service/engine/engine_observer.h"

namespace LxGame {

class ICDAuthServiceDelegate {
public:
    virtual void ConnectRet(bool ok) = 0;
    virtual void AuthSuccess() = 0;
    virtual void AuthFailure(bool networkError) = 0;
    virtual void AuthVerifyCode() = 0;
    virtual void AuthTimeOut() = 0;
    virtual ~ICDAuthServiceDelegate() = default;
};

}  // namespace LxGame

namespace ornith {

// Whoever shows the picture code of the current login. The driver only remembers it.
class ZepVerifyCode;

// The decimal number that the text begins with, or 0.
uint32_t AccountNumber(const std::string& account);

class ZepLogin {
public:
    // The one part that runs on the engine's notify threads.
    class ZepNotify final : public IZepEngineObserver {
    public:
        void OnEngineNotify(const _tagZepEngineNotifyInfo& info) override;
    };

    // Requests need the engine, which exists between these two. Releasing it forgets the login too.
    static void NewZepObj();
    static void ReleaseZepObj();

    // Stored tickets stand in for the password, unless it has `changed` or the server has rejected them.
    static void SendLoginToZep(const std::string& account, const std::string& password, bool changed);
    static void SendLoginToZep(uint64_t uid, const std::string& passwordDigest, bool changed);
    static void SendVerifyCode(const std::string& code);
    static void RefreshVerifyCode();
    static void CancelLogin();
    // Forgets the account, its password and its tickets.
    static void ResetLogin();
    // Tells the delegate what has come since the last call.
    static void HandleZepMessage(LxGame::ICDAuthServiceDelegate& delegate);

    // Makes the text of this result the last error, which is UTF-8.
    static void GetErrorRes(int32_t result);
    static std::string LastError();
    static std::string VerifyPicture();

    static bool IsHasLogin(uint64_t uid);
    static std::string GetSID();
    static std::string GetA8();
    static std::string GetSt(uint32_t appId);
    static std::string GetGtKey(uint32_t appId);
    static uint32_t GetTimeStampFromST(uint32_t appId);
    static std::string GetHallEncryptData();
    static std::string GetGameCryptData(uint32_t value);

    static bool IsHasLoginObj();
    static void SetHasLoginObj(bool has);
    static void RegistVerifyCode(ZepVerifyCode* receiver);
    static void UnRegistVerifyCode() { RegistVerifyCode(nullptr); }
    static void SetEndMsgLogin();
    static bool IsEndMsgLogin();
};

}  // namespace ornith
