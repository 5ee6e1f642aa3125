/*
 * Builds the backdrop and the back button that full-screen pages share, and slides a page away.
 */
#include "ui/popups/full_page.h"

#include "platform/engine/engine.h"

using namespace engine;

void AddPageBackdrop(Node& page) {
    // A corner serves both as the picture's anchor and as a fraction of the page's size. Two
    // pictures are enough for four quarters, because the right ones are mirrored.
    for (const Point corner : {kTopLeft, kBottomLeft, kTopRight, kBottomRight}) {
        auto* quarter = page.AddNew<Sprite>(corner.y > 0 ? "pop_bg_half_1.png" : "pop_bg_half_3.png");
        quarter->SetFlippedX(corner.x > 0);
        quarter->PlaceAt({corner.x * page.Width(), corner.y * page.Height()}, corner);
    }
}

Node* AddPageBackItem(Node& menu, std::function<void()> onTap) {
    constexpr Point kFromTopLeft{12, -85};
    auto* item = menu.AddNew<Button>(ButtonPictures{"help_back_item_normal.png", "help_back_item_selected.png"},
                                     std::move(onTap));
    item->PlaceAt(Point(0, menu.Height()) + kFromTopLeft, kBottomLeft);
    return item;
}

void SlidePageOut(Node& page, float seconds, std::function<void()> whenGone) {
    // It may still be sliding in.
    page.StopAllActions();
    // The move is relative: a page 960 wide that was stopped at x = 300 ends at 1260, still out of
    // view.
    page.Run(Sequence(MoveBy(seconds, {page.Width(), 0}), Call(std::move(whenGone))));
}
