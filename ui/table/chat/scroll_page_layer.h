// A page of the chat: ready-made rows in a scrolling list. It reports a tapped row to the table scene.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/nodes/progress.h"
#include "platform/engine/widgets/table_view.h"
#include "ui/base/base_layer.h"
#include "ui/table/base_sprite.h"

// The content of one row. A tag above 0 says that a face was touched in it.
class ScrollPageItem : public BaseSprite {
public:
    ScrollPageItem(float width, float height) {
        m_width = width;
        m_height = height;
    }

    float ItemWidth() const { return m_width; }
};

class ScrollPageCell : public engine::TableCell {};

// A table view that hears touches before the chat panel does.
class MyTableView : public engine::TableView {
public:
    static constexpr int kTouchPriority = kModalTouchPriority - 2;

    static MyTableView* create(engine::TableSource& source, engine::Size viewSize) {
        return engine::Make<MyTableView>(source, viewSize);
    }
    MyTableView(engine::TableSource& source, engine::Size viewSize);
};

class ScrollPageLayer : public BaseLayer, public engine::TableSource {
public:
    struct Rows {
        engine::Size size;
        float perPage = 0;  // Places the scroll bar's upper end.
        int count = 0;      // The rows stay empty unless exactly so many items are added.
    };

    static ScrollPageLayer* Create(BaseScene* scene) { return engine::Create<ScrollPageLayer>(scene); }

    // The owner sets these up, and then shows the page once.
    void SetRows(const Rows& rows) { m_rows = rows; }
    void setViewSize(engine::Size size) { m_viewSize = size; }
    // The picture is a file. A page without a bar reports no taps.
    void setScrollBar(std::string picture, float factor);
    void setScrollBarOffset(engine::Point position) { m_wantedBarPosition = position; }
    void addCellItem(ScrollPageItem* item) { m_items.emplace_back(item); }
    int getCellCount() const { return static_cast<int>(m_items.size()); }
    void showScrollPage();

    engine::Point getContentOffset() const;
    // A y of 0 keeps the vertical position.
    void setContentOffset(engine::Point offset, bool animated);
    engine::Point getScrollBarOffset() const;

    int RowCount() const override { return m_rows.count; }
    engine::Size CellSize() const override { return m_rows.size; }
    engine::TableCell* CellForRow(engine::TableView& table, int row) override;
    void OnCellHighlighted(engine::TableCell& cell) override;
    void OnCellTapped(engine::TableCell& cell) override;

private:
    static constexpr int kTableTag = 0;
    static constexpr int kBarTag = 1;

    MyTableView* Table() const { return ChildByTag<MyTableView>(kTableTag); }
    engine::Progress* Bar() const { return ChildByTag<engine::Progress>(kBarTag); }
    bool HasScrollBar() const { return !m_barPicture.empty(); }
    float HighestBarY(const engine::Node& bar) const { return m_rows.size.height * m_rows.perPage - bar.Height() / 2; }
    void AddScrollBar();
    void MoveScrollBar();

    Rows m_rows;
    engine::Size m_viewSize;
    std::vector<engine::Ref<ScrollPageItem>> m_items;
    std::string m_barPicture;
    float m_barFactor = 0;
    engine::Point m_wantedBarPosition;  // Used unless its y is 0.
    float m_previousOffset = 0;
};
