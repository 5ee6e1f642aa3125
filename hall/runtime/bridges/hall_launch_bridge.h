// The native side of the host's JNIInterface class: the login that the game-hall app hands over when it starts the
// game. Until that class has called its nativeInit, every call is skipped and answers 0 or empty. Main thread only.
#pragma once

#include <jni.h>

#include <cstdint>
#include <string>

#include "common/bytes.h"

class JNIInterface {
public:
    // The host's last answer to isStartedFromHall, until the login strategy has used the hall's data.
    static inline bool isUseHallLogin = false;

    static bool isStartedFromHall();
    static common::Bytes getByteArrayFromHall(int item);
    // Whether the hall started the game and left data to log in with.
    static bool isUseHallDataLogin();
    static void loginWithHallData();
    static void notifyHallLoginSuc();
    static uint32_t getMAccount();
    static std::string getChidJNI();

    // Forgets the Java object, as before nativeInit.
    static void Release();
};

// The text as UTF-8.
std::string jstring2str(JNIEnv* env, jstring text);
