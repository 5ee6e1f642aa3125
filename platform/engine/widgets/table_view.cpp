/*
 * Shows a long list with a few cells that move between two stores: m_shownCells, keyed by row, and
 * m_freeCells. When the view scrolls, OnScrolled works out the rows in view, frees the cells
 * outside them and asks the source for the missing ones, which may take a freed cell back. A touch
 * highlights a cell until it lifts, is cancelled or turns into a drag, and only a cell still
 * highlighted at the lift is tapped.
 */
#include "platform/engine/widgets/table_view.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableSource& source, Size viewSize) : ScrollView(viewSize), m_source(source) {}

void TableView::Reload() {
    // No row lies between 0 and -1, so this frees them all.
    FreeCellsOutside(0, -1);
    m_cellSize = m_source.CellSize();
    // Without a height there are no rows, which keeps RowAt from dividing by zero.
    m_rowCount = m_cellSize.height > 0 ? std::max(m_source.RowCount(), 0) : 0;
    Content()->SetSize({Width(), m_cellSize.height * static_cast<float>(m_rowCount)});
    ScrollToTop();
}

TableCell* TableView::TakeFreeCell() {
    if (m_freeCells.empty()) return nullptr;
    TableCell* cell = m_freeCells.back();
    // The caller gets a bare pointer, and the list's reference goes with pop_back, so another must
    // hold the cell first.
    KeepUntilFrameEnd(cell);
    m_freeCells.pop_back();
    return cell;
}

TableCell* TableView::CellAt(int row) const {
    const auto found = m_shownCells.find(row);
    return found == m_shownCells.end() ? nullptr : found->second.Get();
}

bool TableView::OnTouchBegan(const Touch& touch) {
    if (!ScrollView::OnTouchBegan(touch)) return false;
    m_highlighted = m_rowCount > 0 ? CellAt(RowAt(Content()->ToLocal(touch.location).y)) : nullptr;
    if (m_highlighted) m_source.OnCellHighlighted(*m_highlighted);
    return true;
}

void TableView::OnTouchMoved(const Touch& touch) {
    ScrollView::OnTouchMoved(touch);
    if (IsDragging()) Unhighlight();
}

void TableView::OnTouchEnded(const Touch& touch) {
    ScrollView::OnTouchEnded(touch);
    const Ref<TableCell> cell = Unhighlight();
    if (cell && IsHitBy(touch.location)) m_source.OnCellTapped(*cell);
}

void TableView::OnTouchCancelled(const Touch& touch) {
    ScrollView::OnTouchCancelled(touch);
    Unhighlight();
}

void TableView::OnScrolled() {
    constexpr float kHair = 0.01F;  // A row that only touches the edge of the view is not in it.
    if (m_rowCount == 0) return;
    // With 10 rows of 100, a view 300 high and an offset of -700, the edges are at 999.99 and
    // 700.01, giving rows 0 and 2. The clamps matter when the content is pulled past an end.
    const int firstRow = std::max(RowAt(Height() - Offset().y - kHair), 0);
    const int lastRow = std::min(RowAt(kHair - Offset().y), m_rowCount - 1);
    FreeCellsOutside(firstRow, lastRow);
    for (int row = firstRow; row <= lastRow; ++row) {
        if (!m_shownCells.contains(row)) ShowRow(row);
    }
}

int TableView::RowAt(float contentY) const {
    // Rounds down, not towards zero, so a point just above the content gives row -1 instead of row
    // 0.
    return static_cast<int>(std::floor((Content()->Height() - contentY) / m_cellSize.height));
}

void TableView::ShowRow(int row) {
    TableCell* cell = m_source.CellForRow(*this, row);
    if (!cell) return;
    cell->m_row = row;
    cell->SetSize(m_cellSize);
    // Heights grow upwards: in content 1000 high with rows of 100, row 0 has its bottom at 900.
    cell->PlaceAt({0, Content()->Height() - m_cellSize.height * static_cast<float>(row + 1)}, kBottomLeft);
    m_shownCells[row] = cell;
    Content()->AddChild(cell);
}

void TableView::FreeCellsOutside(int firstRow, int lastRow) {
    for (auto shown = m_shownCells.begin(); shown != m_shownCells.end();) {
        const auto& [row, cell] = *shown;
        if (row >= firstRow && row <= lastRow) {
            ++shown;
            continue;
        }
        cell->RemoveFromParent();
        cell->m_row = TableCell::kNoRow;
        m_freeCells.push_back(cell);
        // The name cell refers into the map, so the entry may go only after the free list has its
        // own reference.
        shown = m_shownCells.erase(shown);
    }
}

Ref<TableCell> TableView::Unhighlight() {
    Ref<TableCell> cell = std::exchange(m_highlighted, nullptr);
    if (cell) m_source.OnCellUnhighlighted(*cell);
    return cell;
}

}  // namespace engine
