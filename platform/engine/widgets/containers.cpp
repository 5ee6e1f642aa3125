/*
 * Arranges children inside scrolling content. ListView restacks all its rows after each addition,
 * while PageView puts a page to the right of the last and moves by whole pages. Both size the
 * content node to match, since dragging takes its limits from that size.
 */
#include "platform/engine/widgets/containers.h"

#include <algorithm>

#include "platform/engine/drawing/painter.h"
#include "platform/engine/widgets/tap_layer.h"

namespace engine {
namespace {

// Ahead of the widget layer, which swallows the touches that its widgets take.
constexpr int kContainerPriority = WidgetLayer::kPriority - 1;

// Moves a node so that its box starts at the corner, whatever its anchor.
void PutCornerAt(Node& node, Point corner) {
    // A 40 by 20 node centred on (0, 0) has its box at (-20, -10), so corner (0, 0) moves it to
    // (20, 10).
    node.SetPosition(node.GetPosition() + corner - node.BoundingBox().Origin());
}

}  // namespace

Panel::Panel(Size size) {
    SetSize(size);
    SetOpacity(0);
}

void Panel::Paint(Painter& painter, int opacity) {
    painter.Fill(Rect({}, GetSize()), GetColor(), opacity);
}

ListView::ListView(Size viewSize, float rowGap) : ScrollView(viewSize), m_rowGap(rowGap) {
    SetTouchPriority(kContainerPriority);
}

void ListView::AddRow(Node* row) {
    Content()->AddChild(row);
    StackRows();
}

void ListView::StackRows() {
    const auto rows = Content()->Children();
    // Starting at minus one gap leaves gaps only between rows: heights 30 and 50 with gap 10 make
    // 90. In a view 200 high they go to y 170 and 110.
    float height = -m_rowGap;
    for (const Node* row : rows) height += row->Height() + m_rowGap;
    float top = std::max(height, Height());
    Content()->SetSize({Width(), top});
    for (Node* row : rows) {
        PutCornerAt(*row, {0, top - row->Height()});
        top -= row->Height() + m_rowGap;
    }
    ScrollToTop();
}

PageView::PageView(Size viewSize) : ScrollView(viewSize, ScrollDirection::Horizontal) {
    SetTouchPriority(kContainerPriority);
}

void PageView::AddPage(Node* page) {
    if (!page) return;
    const float left = Width() * static_cast<float>(PageCount());
    PutCornerAt(*page, {left, 0});
    Content()->AddChild(page);
    Content()->SetSize({left + Width(), Height()});
}

void PageView::TurnTo(int page) {
    // Without pages the inner max keeps the upper bound at 0, as std::clamp needs.
    page = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    SetOffset({-Width() * static_cast<float>(page), 0}, true);
    if (std::exchange(m_currentPage, page) != page && m_onTurn) m_onTurn(page);
}

void PageView::OnDragEnded(float speed) {
    constexpr float kFlingSeconds = 0.2F;
    // At width 300, offset -380 and speed -500, the projected offset is -480, which is 1.6 pages
    // and rounds to page 2.
    const auto nearest = static_cast<int>(std::lround(-(Offset().x + speed * kFlingSeconds) / Width()));
    TurnTo(std::clamp(nearest, m_currentPage - 1, m_currentPage + 1));
}

}  // namespace engine
