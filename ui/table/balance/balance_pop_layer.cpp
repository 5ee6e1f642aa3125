/*
 * Works out the local player's multiple and shows how it is made up on a paper panel over the
 * table. The number and the panel both come from a fresh CountMultiples over the current records,
 * so no computed multiple is kept between calls. Opening starts in constructBalanceView, which
 * waits for the picture sheet; AddView then builds the panel and WriteBreakdown letters it. Later
 * changes pass through Announce, which replaces the lettering and leaves the paper. m_view and
 * m_opening tell how far an opening has got, and destroyBalanceView resets both.
 */
#include "ui/table/balance/balance_pop_layer.h"

#include <algorithm>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/widgets/scroll_view.h"
#include "ui/popups/paper_frame.h"
#include "ui/table/balance/breakdown_sheet.h"
#include "ui/table/balance/multiples.h"

using namespace engine;

namespace {

constexpr int kTouchPriority = -129;

constexpr Size kViewSize{725, 448};
constexpr Point kViewFromCenter{80, -28};
constexpr Point kPointerPosition{485, 16};
constexpr float kBorder = 5;
constexpr float kTextIndent = 60;

constexpr int kColumns = 5;
constexpr int kRows = 8;

void AddPaper(Node& view) {
    AddPaperFrame(view, {0, kViewSize.height}, kColumns, kRows);
    view.AddNew<Sprite>("card_buy_position_tip.png")->PlaceAt(kPointerPosition, kTopLeft);
}

Node* AddText(Node& view, const Breakdown& breakdown) {
    // The window leaves kBorder free on every side, which makes it 715 by 438, and the sheet is
    // made to the window's own size.
    auto* window = view.AddNew<ScrollView>(Size(kViewSize.width - 2 * kBorder, kViewSize.height - 2 * kBorder));
    window->SetPosition({kBorder, kBorder});
    window->SetTouchEnabled(false);
    window->SetContent(MakeBreakdownSheet(breakdown, window->GetSize()));
    window->SetOffset({kTextIndent, 0});
    return window;
}

}  // namespace

void BalancePopLayer::OnEnter() {
    SetKeysEnabled(true);
}

void BalancePopLayer::OnExit() {
    destroyBalanceView();
}

void BalancePopLayer::SetOutcome(bool countSpring, bool landlordWon) {
    m_countSpring = countSpring;
    m_landlordWon = landlordWon;
    // Comes last, because the recount reads the two fields set above.
    Announce();
}

bool BalancePopLayer::LocalIsLandlord() const {
    return IsSeat(m_status->landlordChair) && m_status->landlordChair == m_seats->GetLocalChair();
}

void BalancePopLayer::countChairOrder() {
    const Chair landlord = m_status->landlordChair;
    // Without a landlord the order stays as it was last sorted.
    if (!IsSeat(landlord)) return;
    const Chair local = m_seats->GetLocalChair();
    // Tuples compare from the left and false sorts before true, so the landlord goes last, a local
    // farmer just before him, and the rest by chair. With landlord 2 and local chair 0 the order
    // is 1, 3, 0, 2.
    std::ranges::sort(m_order, {}, [&](Chair chair) { return std::tuple(chair == landlord, chair == local, chair); });
}

int BalancePopLayer::getMultTimes() {
    const auto multiples = CountMultiples(*m_logic, m_countSpring, m_landlordWon);
    if (!multiples) return 0;
    countChairOrder();
    const Chair local = m_order[LocalIsLandlord() ? kSeatCount - 1 : kSeatCount - 2];
    using Limits = std::numeric_limits<int>;
    // The product is 64 bits wide, so it is clamped before it is narrowed: with a 32-bit int,
    // 3000000000 is returned as 2147483647 and does not wrap.
    return static_cast<int>(std::clamp<int64_t>(MultipleOf(local, *multiples), Limits::min(), Limits::max()));
}

// The paper is decoded on another thread, so that the frame of the tap is not held up by it. The breakdown takes
// touches and the back key at once, and shows in the frame in which the paper is in.
void BalancePopLayer::constructBalanceView() {
    if (m_view || m_opening || !CountMultiples(*m_logic, m_countSpring, m_landlordWon)) return;
    TakeTouches(kTouchPriority, Swallow::Yes);
    // Set before the load is requested, so that the callback is the later of the two to write it.
    m_opening = true;
    Pictures::Shared().LoadSheetsInBackground({kPaperSheet}, *this, [this] {
        m_opening = false;
        AddView();
    });
}

void BalancePopLayer::AddView() {
    // Counted again, since the records may have changed while the paper was loading. If they no
    // longer give a multiple, closing also gives back the touches taken at the start.
    const auto multiples = CountMultiples(*m_logic, m_countSpring, m_landlordWon);
    if (!multiples) return destroyBalanceView();
    m_view = AddNew<Node>();
    m_view->SetSize(kViewSize);
    m_view->SetPosition(m_winSize.Center() - kViewSize.Center() + kViewFromCenter);
    AddPaper(*m_view);
    WriteBreakdown(*multiples);
}

void BalancePopLayer::WriteBreakdown(const KT4PDDZ_NAMESPACE::STRUCT_COMM_BALANCE_RET& multiples) {
    countChairOrder();
    // The old lettering is removed first, or two sheets would lie over each other on the same
    // paper.
    m_view->RemoveChild(std::exchange(m_text, nullptr));
    m_text = AddText(*m_view, {.multiples = multiples,
                               .baseMultiple = m_config->baseMultiple,
                               .order = m_order,
                               .localIsLandlord = LocalIsLandlord(),
                               .springCounted = m_countSpring,
                               .taskMet = m_status->lastHandTask.completed != 0});
}

// An open breakdown keeps up with the bar.
void BalancePopLayer::Announce() {
    RaiseLayerEvent(LayerEvent::MultipleChanged);
    if (!m_view) return;
    // If the count fails here, the open panel keeps its last lettering.
    if (const auto multiples = CountMultiples(*m_logic, m_countSpring, m_landlordWon)) WriteBreakdown(*multiples);
}

void BalancePopLayer::destroyBalanceView() {
    SetTouchEnabled(false);
    Unschedule(Pictures::kLoadTimer);
    m_opening = false;
    Pictures::Shared().UnloadSheet(kPaperSheet);
    // The text is a child of the view and goes with it, so the pointer is only forgotten here.
    m_text = nullptr;
    RemoveChild(std::exchange(m_view, nullptr));
}

void BalancePopLayer::OnTouchEnded(const Touch& touch) {
    // A tap on the panel leaves it open. While the paper is loading there is no view, so a tap
    // then does not cancel the opening; the back key does.
    if (m_view && !m_view->BoundingBox().Contains(touch.location)) destroyBalanceView();
}

bool BalancePopLayer::OnBackKey() {
    if (!m_view && !m_opening) return false;
    destroyBalanceView();
    return true;
}
