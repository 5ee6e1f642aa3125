/*
 * Shows ready-made rows in a table view and moves a scroll bar along with them. The owner's
 * settings are only stored until showScrollPage builds the table, which loads its rows at once, so
 * rows, view size and items have to be set before. Taps go on to the PlayGameScene, as a face if
 * the row's item has a tag above 0, otherwise as a phrase by row number.
 */
#include "ui/table/chat/scroll_page_layer.h"

#include <algorithm>

#include "ui/table/play_game_scene.h"

using namespace engine;

namespace {

constexpr float kBarInset = 3;

}  // namespace

MyTableView::MyTableView(TableSource& source, Size viewSize) : TableView(source, viewSize) {
    TakeTouches(kTouchPriority, Swallow::No);
    Reload();
}

void ScrollPageLayer::setScrollBar(std::string picture, float factor) {
    m_barPicture = std::move(picture);
    m_barFactor = factor;
}

void ScrollPageLayer::showScrollPage() {
    MyTableView* table = MyTableView::create(*this, m_viewSize);
    table->SetScrollHandler([this] { MoveScrollBar(); });
    AddChild(table, 0, kTableTag);
    if (HasScrollBar()) AddScrollBar();
}

void ScrollPageLayer::AddScrollBar() {
    auto* bar = AddNew<Progress>(m_barPicture, ProgressShape::Bar);
    bar->SetTag(kBarTag);
    bar->SetVisible(false);
    bar->SetPercent(Progress::kFull);
    const Point top{m_rows.size.width - kBarInset, HighestBarY(*bar)};
    // With rows 60 high, 5 to a page and a bar of 40, the highest centre is 300 - 20 = 280.
    bar->SetPosition(m_wantedBarPosition.y != 0 ? m_wantedBarPosition : top);
}

Point ScrollPageLayer::getContentOffset() const {
    return Table() ? Table()->Offset() : Point();
}

void ScrollPageLayer::setContentOffset(Point offset, bool animated) {
    if (!Table()) return;
    if (offset.y == 0) offset.y = getContentOffset().y;
    Table()->SetOffset(offset, animated);
}

Point ScrollPageLayer::getScrollBarOffset() const {
    return Bar() ? Bar()->GetPosition() : Point();
}

TableCell* ScrollPageLayer::CellForRow(TableView& table, int row) {
    TableCell* cell = table.TakeFreeCell();
    if (!cell) cell = Make<ScrollPageCell>();
    // Equal counts also keep the index below in range.
    if (getCellCount() != m_rows.count) return cell;

    ScrollPageItem* item = m_items[static_cast<size_t>(row)];
    item->PlaceAt({(m_viewSize.width - item->ItemWidth()) / 2, 0}, kCenter);
    // The item may still hang in a cell that showed it earlier. m_items holds a reference, so it
    // outlives both removals.
    item->RemoveFromParent();
    cell->RemoveAllChildren();
    cell->AddChild(item);
    return cell;
}

void ScrollPageLayer::OnCellHighlighted(TableCell&) {
    // The next drag is measured from here.
    m_previousOffset = getContentOffset().y;
}

void ScrollPageLayer::OnCellTapped(TableCell& cell) {
    auto* scene = dynamic_cast<PlayGameScene*>(m_scene);
    if (!HasScrollBar() || !scene || cell.ChildCount() == 0) return;
    if (const int tag = cell.Children().front()->Tag(); tag > 0) {
        scene->notifyChatFaceSelected(this, tag);
    } else {
        scene->notifyChatCommonWordSelected(this, cell.Row());
    }
}

// The bar shows only during a drag, and moves against the content.
void ScrollPageLayer::MoveScrollBar() {
    Progress* bar = Bar();
    if (!bar) return;
    const float offset = getContentOffset().y;
    // Stores the new offset even outside a drag, so that such movement is not added to the next
    // one. With rows 50 high, going from -100 to -75 gives -0.5 rows; a factor of 4 and 10 rows
    // then lower the bar by 20.
    const float rowsScrolled = (std::exchange(m_previousOffset, offset) - offset) / m_rows.size.height;
    if (!Table()->IsDragging()) return bar->SetVisible(false);
    if (rowsScrolled == 0) return;

    const float y = bar->Y() + rowsScrolled * m_barFactor * static_cast<float>(m_rows.count);
    bar->SetY(std::max(std::min(y, HighestBarY(*bar)), bar->Height() / 2));
    bar->SetVisible(true);
}
