// A vertical list of equal rows, row 0 at the top, that keeps cells only for the rows in view and reuses the others.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "platform/engine/widgets/scroll_view.h"

namespace engine {

class TableCell : public Node {
public:
    static constexpr int kNoRow = -1;

    int Row() const { return m_row; }

private:
    friend class TableView;

    int m_row = kNoRow;
};

class TableView;

// Feeds a table view and hears what happens to its cells.
class TableSource {
public:
    virtual ~TableSource() = default;

    virtual int RowCount() const = 0;
    virtual Size CellSize() const = 0;
    // Fills table.TakeFreeCell(), or a new cell when there is none.
    virtual TableCell* CellForRow(TableView& table, int row) = 0;

    virtual void OnCellHighlighted(TableCell&) {}
    virtual void OnCellUnhighlighted(TableCell&) {}
    // A touch that went down on the cell lifted without dragging.
    virtual void OnCellTapped(TableCell&) {}
};

class TableView : public ScrollView {
public:
    // The source is borrowed. Nothing is shown before Reload.
    TableView(TableSource& source, Size viewSize);

    // Asks for everything again and scrolls to the top.
    void Reload();
    TableCell* TakeFreeCell();
    // Null for a row that is out of view.
    TableCell* CellAt(int row) const;

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& touch) override;

protected:
    void OnScrolled() override;

private:
    int RowAt(float contentY) const;
    void ShowRow(int row);
    void FreeCellsOutside(int firstRow, int lastRow);
    Ref<TableCell> Unhighlight();

    TableSource& m_source;
    int m_rowCount = 0;
    Size m_cellSize;
    std::map<int, Ref<TableCell>> m_shownCells;
    std::vector<Ref<TableCell>> m_freeCells;
    Ref<TableCell> m_highlighted;
};

}  // namespace engine
