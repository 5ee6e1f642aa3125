// The engine notifications that the hub posts.
#pragma once

// With a dictionary that holds the player's view seat under kPlayerDetailSeatKey, if he sits at this table.
inline constexpr const char* kPlayerDetailNotification = "playerDetailNotification";
inline constexpr const char* kPlayerDetailSeatKey = "seat";

inline constexpr const char* kBuyPropsSuccessNotification = "buyPropsSuccessNotification";
inline constexpr const char* kBuyPropsFailedNotification = "buyPropsFailedNotification";
