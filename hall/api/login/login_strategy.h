// A way of logging an account in, what it reports to its owner, and the identity that it leaves for the hall core.
#pragma once

#include <cstdint>

namespace LxGame {

// The app id under which every strategy logs in.
inline constexpr int32_t kLoginAppId = 1321551;

// The flags of a login.
inline constexpr uint32_t kLoginPasswordTyped = 1;  // use the password even when a signature is remembered
inline constexpr uint32_t kLoginRememberPassword = 2;
inline constexpr uint32_t kLoginAutomatically = 4;

// The bytes belong to whoever delivered them and are valid only during AuthVerifyCode.
struct VerifyCodeData {
    bool hasPicture = false;
    const uint8_t* picture = nullptr;
    int32_t length = 0;
};

class IAuthEventHandler {
public:
    virtual ~IAuthEventHandler() = default;

    virtual void ConnectRet(bool ok) = 0;
    // verifyShown: whether this login asked for a picture code.
    virtual void AuthSuccess(bool verifyShown) = 0;
    // The text is UTF-8, or null.
    virtual void AuthFailure(bool networkError, const char* text, bool verifyShown) = 0;
    virtual void AuthVerifyCode(const VerifyCodeData* data) = 0;
    virtual void AuthSuccessFromTK(const char* /*openId*/, const char* /*accessToken*/, const char* /*extra*/) {}
};

class ILumoSelfInfo {
public:
    virtual ~ILumoSelfInfo() = default;

    virtual uint32_t GetUIN() = 0;
    virtual void SetUIN(uint32_t uin) = 0;
    // Both getters answer the length of the value, and copy it only into a buffer that holds all of it.
    virtual int GetSignature(uint8_t* dst, int dstLen) = 0;
    virtual void SetSignature(const uint8_t* src, int len) = 0;
    virtual int GetCryptKey(uint8_t* dst, int dstLen) = 0;
    virtual void SetCryptKey(const uint8_t* src, int len) = 0;
    virtual int32_t GetAppID() = 0;
};

class IVSLogin {
public:
    virtual void SetAuthEventHandler(IAuthEventHandler* handler) = 0;
    // True when the login is under way; its outcome reaches the handler later.
    virtual bool Login(const char* account, const char* password, uint32_t flags) = 0;
    virtual void CancelLogin() = 0;
    virtual void Logout() = 0;
    // Called on every pump of the hall.
    virtual void CheckState() = 0;
    virtual void AuthWithAccount() = 0;
    virtual void SendVerifyCode(const char* code) = 0;
    virtual void RefreshVerifyCode() = 0;
    virtual ILumoSelfInfo* GetLumoSelfInfo() = 0;

protected:
    ~IVSLogin() = default;  // each strategy has a release function of its own
};

}  // namespace LxGame

// The strategy that the hall facade uses.
extern "C" {
LxGame::IVSLogin* GetVSLoginInstance();
void ReleaseVSLogin();
}
