/*
 * Turns the cursor's slot, turned card and table flags into one point. The local hand is a single
 * row; the other hands are piles until they are face up, then rows. Each state answers first and
 * replaces itself afterwards, so a new layout holds from the next call on: asking for a place can
 * change the cursor.
 */
#include "ui/table/cards/position.h"

#include <algorithm>

using engine::Point;
using engine::Size;

namespace {

using namespace KT4PDDZ_NAMESPACE;

constexpr Size kHandCard{118, 147};
constexpr float kHandY = 147;
constexpr float kRaise = 15;
constexpr float kRoomyStep = 60;
constexpr float kSqueezedLeft = 71;
constexpr int kSqueezedSpan = 878;
constexpr float kHalfPoint = 0.5F;

constexpr int kCardsInRow = 17;
constexpr int kRowStep = 15;
constexpr int kSecondRowDrop = 20;

constexpr int kLastPileStep = 7;
constexpr int kPileStep = 4;
constexpr Point kPastTurnedCardAtTop{10, 0};
constexpr Point kPastTurnedCardAtSide{0, -25};

// Whole division plus half a point: 17 cards give 878 / 16 = 54, so 54.5; 15 cards give 62.5, cut
// to 60. Squeezing thus starts at 16 cards. The early return keeps a single card from dividing by
// zero.
float LocalStep(int count) {
    if (count < 2) return kRoomyStep;
    const int wholeStep = kSqueezedSpan / (count - 1);
    return std::min(static_cast<float>(wholeStep) + kHalfPoint, kRoomyStep);
}

bool IsSqueezed(int count) {
    return LocalStep(count) < kRoomyStep;
}

Point LocalCenter(Size area, const Position::Slot& slot) {
    const float step = LocalStep(slot.count);
    const float left =
        IsSqueezed(slot.count) ? kSqueezedLeft : (area.width - step * static_cast<float>(slot.count - 1)) / 2;
    return {left + step * static_cast<float>(slot.index), kHandY + (slot.raised ? kRaise : 0)};
}

Point InLocalHand(Size area, const Position::Slot& slot) {
    return LocalCenter(area, slot) + Point(IsSqueezed(slot.count) ? kHalfPoint : 0, 0);
}

Point RowStart(Size area, const Position::Slot& slot) {
    const auto length = static_cast<float>(kRowStep * std::min(slot.count, kCardsInRow));
    switch (slot.seat) {
        case kRightView: return {area.width - 18 - length, area.height - 153};
        case kTopView: return {570, area.height - 57};
        default: return {38, area.height - 153};
    }
}

Point InRows(Size area, const Position::Slot& slot) {
    // Card 17 is back in column 0, 20 lower.
    return RowStart(area, slot) +
           Point(kRowStep * (slot.index % kCardsInRow), slot.index >= kCardsInRow ? -kSecondRowDrop : 0);
}

Point InPile(Size area, const Position::Slot& slot) {
    const auto shift = static_cast<float>(kPileStep * std::min(slot.index, kLastPileStep));
    switch (slot.seat) {
        case kRightView: return {area.width - 145, area.height / 2 + 85 - shift};
        case kTopView: return {area.width / 2 + 70 + shift, area.height - 70};
        default: return {155, area.height / 2 + 85 - shift};
    }
}

Point NormalPlace(const Position& cursor) {
    if (cursor.slot.seat == kLocalView) return InLocalHand(cursor.area, cursor.slot);
    const bool faceUp = cursor.table.allOpen || cursor.table.shownSeat == cursor.slot.seat;
    return faceUp ? InRows(cursor.area, cursor.slot) : InPile(cursor.area, cursor.slot);
}

Point PlaceInDeal(const Position& cursor) {
    Position::Slot slot = cursor.slot;
    slot.raised = false;
    if (slot.seat == kLocalView) return InLocalHand(cursor.area, slot);
    const Point place = InPile(cursor.area, slot);
    // Only cards that follow the turned one in the same pile step aside: with turned index 5, card
    // 5 keeps its place and card 6 moves.
    if (slot.seat != cursor.turned.seat || slot.index <= cursor.turned.index) return place;
    return place + (slot.seat == kTopView ? kPastTurnedCardAtTop : kPastTurnedCardAtSide);
}

}  // namespace

Point NormalState::getPokerPosition(Position& cursor) {
    const Point place = NormalPlace(cursor);
    // SetState destroys the object this method runs on, so the place is worked out before and no
    // member may be used after.
    if (cursor.turned.inPile) cursor.SetState(std::make_unique<FanpaiState>());
    return place;
}

Point FanpaiState::getPokerPosition(Position& cursor) {
    const Point place = PlaceInDeal(cursor);
    if (cursor.table.opened || cursor.table.spread) cursor.EndTurnedLayout();
    return place;
}

void Position::EndTurnedLayout() {
    // If inPile stayed set, NormalState would switch straight back to FanpaiState on the next
    // call.
    turned = {};
    SetState(std::make_unique<NormalState>());
}

Point Position::PlaceOf(const Slot& next) {
    slot = next;
    return getPokerPosition();
}

engine::Rect VisibleRectInLocalHand(Size area, const Position::Slot& slot) {
    // With 17 cards the first spans x 12 to 66.5, where the second begins. Nothing covers the last
    // card, so it keeps its full 118.
    const float width = slot.index == slot.count - 1 ? kHandCard.width : LocalStep(slot.count);
    return {LocalCenter(area, slot) - kHandCard.Center(), Size(width, kHandCard.height)};
}
