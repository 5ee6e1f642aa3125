/*
 * Lays the sheet column by column from left to right. The top left corner, passed by value, serves
 * as a cursor that moves on by a column's width after each one. Within a column the segments run
 * downwards from that corner: the row picks the picture, and the column's PaperTopRow picks how
 * the top piece is turned over.
 */
#include "ui/popups/paper_frame.h"

#include "platform/engine/nodes/sprite.h"

namespace {

constexpr int kColumnStep = 144;
constexpr int kRowStep = 55;

constexpr float kHalfTurn = 180;

struct ColumnPictures {
    const char* end;
    const char* middle;
    const char* aboveBottom;
    PaperTopRow top;
};

constexpr ColumnPictures kLeft{"pop_paper_left_buttom_seg.png", "pop_paper_left_normal_seg.png",
                               "pop_paper_left_special_seg.png", PaperTopRow::Mirrored};
constexpr ColumnPictures kRight{"pop_paper_right_buttom_seg.png", "pop_paper_right_normal_seg.png",
                                "pop_paper_right_normal_seg.png", PaperTopRow::Mirrored};

// The test for the ends comes first, so a column of one or two rows has end pieces only. With 8
// rows, rows 0 and 7 take end, row 6 takes aboveBottom and rows 1 to 5 take middle.
const char* PictureOf(const ColumnPictures& column, int row, int rows) {
    if (row == 0 || row == rows - 1) return column.end;
    return row == rows - 2 ? column.aboveBottom : column.middle;
}

void AddColumn(engine::Node& parent, engine::Point topLeft, const ColumnPictures& pictures, int rows) {
    for (int row = 0; row < rows; ++row) {
        auto* segment = parent.AddNew<engine::Sprite>(PictureOf(pictures, row, rows));
        const engine::Point corner = topLeft - engine::Point(0, row * kRowStep);
        if (row == 0 && pictures.top == PaperTopRow::Turned) {
            // Turned about its lower right corner, it covers what it would cover from its upper left one.
            segment->SetRotation(kHalfTurn);
            segment->PlaceAt(corner, engine::kBottomRight);
        } else {
            segment->SetFlippedY(row == 0);
            segment->PlaceAt(corner, engine::kTopLeft);
        }
    }
}

}  // namespace

void AddPaperFrame(engine::Node& parent, engine::Point topLeft, int columns, int rows,
                   std::optional<PaperHalfColumn> half, PaperTopRow innerTop) {
    const ColumnPictures inner{"pop_paper_buttom_seg.png", "pop_paper_mid_seg.png", "pop_paper_mid_seg.png", innerTop};
    for (int column = 0; column < columns; ++column) {
        // Tested before the corners, so the left corner is kept only with three columns or more.
        // Of six columns the half one is column 4, 4 * 144 = 576 from the left, and the right one
        // follows at 648.
        if (half && column == columns - 2) {
            AddColumn(parent, topLeft, {half->end, half->middle, half->middle, innerTop}, rows);
            topLeft.x += kColumnStep / 2;
        } else {
            AddColumn(parent, topLeft, column == 0 ? kLeft : column == columns - 1 ? kRight : inner, rows);
            topLeft.x += kColumnStep;
        }
    }
}
