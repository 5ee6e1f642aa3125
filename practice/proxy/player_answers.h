// The bodies in which the access proxy tells of a player and of his missions.
#pragma once

#include "practice/accounts/account.h"
#include "practice/net/packet.h"

namespace practice::answer {

Body BaseInfo(const Account& account, int16_t result);
Body Beans(const Account& account, int16_t result);
Body VipNick(const Account& account, int16_t result);
Body PlayerDetail(const Account& account, int16_t result);
Body OwnedItems(const Account& account, int16_t result);

// For both the login and the logout of the mission service.
Body MissionSession(const Account& account, int16_t result);
Body MissionStatus(const Account& account, int16_t result);
Body MissionComplete(const Account& account, const Mission& mission);

}  // namespace practice::answer
