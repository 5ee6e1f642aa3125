// The host's account SDK, the Java class LxLoginManager: the calls into it, and the road of its answers to the main
// thread. Until the class has called its nativeInit, every call is skipped.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/bytes.h"

namespace LxGame {

// Called on the main thread. The bytes are valid during the call.
class NativeFunctionCallback {
public:
    virtual ~NativeFunctionCallback() = default;

    virtual void OnAuthServiceCanceled() = 0;
    virtual void OnAuthServiceSuccess(common::ByteView passwordSignature, common::ByteView sessionKey,
                                      common::ByteView signature, common::ByteView sessionId) = 0;
    // The text is UTF-8, or null.
    virtual void OnAuthServiceFailed(const char* text) = 0;
    virtual void OnAuthServiceNeedVerifyCode(common::ByteView picture) = 0;
};

// Starting a login, cancelling and logging out each drop the answers that are still on their way to the main thread:
// they belong to an earlier attempt, perhaps of another account.
namespace login_manager {

bool IsReady();
// Null for none; answers are then dropped.
void SetCallback(NativeFunctionCallback* callback);
// Forgets the Java object, as before nativeInit.
void Release();

void Login(int32_t appId, int32_t kind, std::string_view account, std::string_view password);
void LoginWithTGTGT(int32_t appId, int32_t kind, std::string_view account, common::ByteView passwordSignature);
void Logout();
void CancelLogin();
void SendVerifyCode(std::string_view code);
void RefreshVerifyCode();

}  // namespace login_manager
}  // namespace LxGame
