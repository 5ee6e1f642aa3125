// What the game asks of the host application. A missing class or method gives nothing, false or an empty text.
#pragma once

#include <string>
#include <string_view>

// True when the device has a network connection.
bool isNetWorkConnectJNI();

namespace host {

// The activity.
void PlayVideo(std::string_view file);
void DisposeVideo();
void ShowUpdateInfo(std::string_view textOrAddress);
bool OpenGameHall();

// The login adapter: whether the game-hall application started the game, and with which account number.
bool IsStartedFromHall();
std::string GetHallAccount();

// The session key text of a payment order.
std::string GetSkey();

std::string GetDeviceModel();

// The arguments of the payment object's `buy`, in its order.
struct Purchase {
    std::string openid;
    std::string openkey;
    std::string key1;
    std::string key2;
    std::string zone;
    std::string pf;
    std::string pfkeyName;
    std::string url;
    int goodsindex = 0;
};

// Opens the payment screen.
void Buy(const Purchase& purchase);

}  // namespace host
