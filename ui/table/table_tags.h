// The one numbering of the table scene's nodes. A node lies in the 256-wide block of its layer, as a child of the layer
// or of the layer's sprite batch. To a tag named First..., add the view seat.
#pragma once

#include "game/hub/game_logic.h"
#include "ui/base/screen_ids.h"

// The sheet that holds the table's cards, buttons and tips. The scene loads it.
inline constexpr const char* kTableSheet = "PlayGameImages.plist";
inline constexpr const char* kTableSheetPicture = "PlayGameImages.png";

namespace table_tag {

// Inside any layer.
inline constexpr int kBatch = 2;
inline constexpr int kMenu = 3;

inline constexpr int kBackgroundLayer = 0x0200;
inline constexpr int kBeneathBackdrop = 513;

inline constexpr int kBottomBar = 0x0300;
inline constexpr int kBeanPanel = 769;
inline constexpr int kMultiplePanel = 771;
inline constexpr int kMissionPanel = 773;

inline constexpr int kCardsLayer = 0x0700;
inline constexpr int kBeneathCards = 1793;
inline constexpr int kFirstHand = 1794;
inline constexpr int kFirstPlayedCards = 1798;
inline constexpr int kFirstCardCount = 1802;  // The local seat has none.
inline constexpr int kDealContainer = 1806;
inline constexpr int kDealPile = 1807;  // Five backs, from the lowest up.
inline constexpr int kFirstDealFlyer = 1812;
inline constexpr int kSpreadBacks = 1816;  // Eight backs.

inline constexpr int kPlayButtonsLayer = 0x0800;
inline constexpr int kShowCardsMultiple = 1000;
inline constexpr int kShowCardsInDeal = 2049;
inline constexpr int kShowCardsAfterDeal = 2050;
inline constexpr int kCall = 2051;
inline constexpr int kNoCall = 2052;
inline constexpr int kRob = 2053;
inline constexpr int kNoRob = 2054;
inline constexpr int kRise = 2055;
inline constexpr int kNoRise = 2056;
inline constexpr int kPlay = KT4PDDZ_NAMESPACE::kButtonPlay;
inline constexpr int kPass = KT4PDDZ_NAMESPACE::kButtonPass;
inline constexpr int kHint = KT4PDDZ_NAMESPACE::kButtonHint;
inline constexpr int kCancelTrustee = 2061;
inline constexpr int kStart = 2062;
inline constexpr int kContinue = 2063;
inline constexpr int kChangeTable = 2064;

inline constexpr int kTipsLayer = kTipsLayerTag;
inline constexpr int kFirstCallTip = 2305;
inline constexpr int kFirstNoCallTip = 2309;
inline constexpr int kFirstRobTip = 2313;
inline constexpr int kFirstNoRobTip = 2317;
inline constexpr int kFirstRiseTip = 2321;
inline constexpr int kFirstNoRiseTip = 2325;
inline constexpr int kFirstPassTip = 2330;
inline constexpr int kFirstTrusteeTip = 2334;  // The local seat has none.
inline constexpr int kReconnectingNotice = 2338;
inline constexpr int kReconnectingDots = 2339;
inline constexpr int kReconnectingAction = 2340;
inline constexpr int kMatchingNotice = 2341;
inline constexpr int kMatchingDots = 2342;
inline constexpr int kMatchingAction = 2343;
inline constexpr int kMatchFailedNotice = 2347;
inline constexpr int kFirstLandlordMark = 2348;
inline constexpr int kPlayerLeftNotice = 2352;
inline constexpr int kWaitTimeOutNotice = 2353;
inline constexpr int kTicketLabel = 2354;
inline constexpr int kFirstReadyTip = 2355;

inline constexpr int kPortraitsLayer = 0x0C00;
inline constexpr int kBalanceAnimationLayer = 0x0D00;

// No layer of the table holds this block.
inline constexpr int kFirstClockFace = 3585;
inline constexpr int kFirstClockNumber = 3589;

inline constexpr int kCornerMenu = 0x0F00;  // Its six items count up from here.

}  // namespace table_tag
