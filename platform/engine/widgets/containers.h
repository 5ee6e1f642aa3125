// The containers of a layout. Their children take taps through the WidgetLayer above them; a drag cancels the tap.
#pragma once

#include <functional>

#include "platform/engine/widgets/scroll_view.h"

namespace engine {

// A rectangle that holds other widgets, anchored at its lower left corner. Transparent until it is given an opacity.
class Panel : public Node {
public:
    explicit Panel(Size size = {});

protected:
    void Paint(Painter& painter, int opacity) override;
};

// Rows stacked from the top. It scrolls when they do not fit.
class ListView : public ScrollView {
public:
    // A negative gap lets the rows overlap.
    explicit ListView(Size viewSize, float rowGap = 0);

    void AddRow(Node* row);

private:
    void StackRows();

    float m_rowGap;
};

// Pages side by side, each as large as the view. A drag settles on the nearest page.
class PageView : public ScrollView {
public:
    explicit PageView(Size viewSize);

    void AddPage(Node* page);
    int PageCount() const { return Content()->ChildCount(); }
    void TurnTo(int page);
    void SetTurnHandler(std::function<void(int page)> handler) { m_onTurn = std::move(handler); }

protected:
    void OnDragEnded(float speed) override;

private:
    int m_currentPage = 0;
    std::function<void(int)> m_onTurn;
};

}  // namespace engine
