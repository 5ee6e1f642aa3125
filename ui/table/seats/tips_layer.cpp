/*
 * Makes the table's notices and shows or hides them by tag. The seats' tips and two notices about
 * the table are built hidden in one sprite batch when the layer enters, and a seat's tip is found
 * by adding its view to the first tag of its kind. The matching, reconnecting and match-failed
 * notices are built when wanted and removed afterwards, while the ticket label stays and is
 * refreshed. Entering must come first: tip lookups and HideAllTips go through the batch, and the
 * waiting dots use the frames loaded there.
 */
#include "ui/table/seats/tips_layer.h"

#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/base/style.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/table_tags.h"

using namespace engine;
using namespace table_tag;

// A picture followed by three dots that come and go.
struct TipsLayer::WaitingNotice {
    const char* picture;
    int tag;
    int dotsTag;
    int actionTag;

    static const WaitingNotice kMatching;
    static const WaitingNotice kReconnecting;
};

const TipsLayer::WaitingNotice TipsLayer::WaitingNotice::kMatching{"Tips_Matching.png", kMatchingNotice, kMatchingDots,
                                                                   kMatchingAction};
const TipsLayer::WaitingNotice TipsLayer::WaitingNotice::kReconnecting{"Tips_ReConnected.png", kReconnectingNotice,
                                                                       kReconnectingDots, kReconnectingAction};

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kTableNoticeY = 350;
constexpr Point kWaitingNoticeFromCenter{-20, 25};
constexpr Point kDotsFromNoticeEnd{25, 2};
constexpr Point kMatchFailedFromCenter{0, 25};
constexpr int kDotFrameCount = 3;
constexpr float kSecondsPerDot = 0.35F;

constexpr float kTicketFontSize = 32;
constexpr Point kTicketEndFromCorner{-50, 100};
constexpr int kPlateTag = 1;
constexpr float kPlateMargin = 8;

struct AnswerTip {
    int firstTag;
    const char* picture;
};

// Each row takes one tag per view, so the ranges must not overlap: with views 0 to 3, calls take
// 2305 to 2308 and refusals begin at 2309.
constexpr AnswerTip kAnswerTips[] = {
    {kFirstCallTip, "Tips_Call.png"},   {kFirstNoCallTip, "Tips_NoCall.png"}, {kFirstRobTip, "Tips_Rob.png"},
    {kFirstNoRobTip, "Tips_NoRob.png"}, {kFirstRiseTip, "Tips_Rise.png"},     {kFirstNoRiseTip, "Tips_NoRise.png"},
    {kFirstPassTip, "Tips_Pass.png"},
};

// The view is checked before it serves as an index. The tables passed in run bottom, right, top,
// left.
Point OfSeat(ViewChair view, const std::array<Point, kSeatCount>& byView) {
    return IsSeat(view) ? byView[view] : Point();
}

const char* TicketKey(int sceneId) {
    if (sceneId == kAdvancedSceneId) return "n4pMidTickets";
    return sceneId == kSeniorSceneId ? "n4pHightTickets" : "n4pLowTickets";
}

std::string TicketText(const std::string& price) {
    return " 每局收取门票" + price + "豆 ";
}

// Brown lettering cannot be read on the cloth, so it lies on a plate of paper.
void PutOnPlate(Label& label) {
    // The text may have changed since the last plate, so the old one goes and the new one is
    // measured afresh: a label of 300 by 36 gets a plate of 308 by 44.
    label.RemoveChildByTag(kPlateTag);
    auto* plate = Make<NineSlice>("Tips_Plate.png", Size(label.Width() + kPlateMargin, label.Height() + kPlateMargin));
    plate->SetPosition(label.GetSize().Center());
    label.AddChild(plate, -1, kPlateTag);
}

}  // namespace

TipsLayer* TipsLayer::Create(BaseScene* scene) {
    auto* layer = engine::Create<TipsLayer>(scene);
    if (layer) layer->SetTag(kTipsLayer);
    return layer;
}

void TipsLayer::OnEnter() {
    m_batch = Make<SpriteBatch>(kTableSheetPicture);
    AddChild(m_batch, 0, kBatch);
    for (const ViewChair view : kAllSeats) {
        // One missing picture ends the tips for this seat and the later ones. Their lookups then
        // give null, which ShowTips and SetTipVisible accept.
        if (!AddSeatTips(view)) break;
    }
    AddTip(kPlayerLeftNotice, "Tips_UserExit.png", {m_winSize.width / 2, kTableNoticeY});
    AddTip(kWaitTimeOutNotice, "Tips_WaitingTimeout.png", {m_winSize.width / 2, kTableNoticeY});
    ShowGateTicketLabel(true);
    m_dotFrames = Pictures::Shared().NumberedFrames("Tips_dot0", 1, kDotFrameCount);
}

bool TipsLayer::AddTip(int tag, const char* picture, Point position) {
    Sprite* tip = Sprite::FromFrame(picture);
    if (!tip) return false;
    tip->SetPosition(position);
    tip->SetVisible(false);
    m_batch->AddChild(tip, 0, tag);
    return true;
}

bool TipsLayer::AddSeatTips(ViewChair view) {
    const Point position = getGivecardTipsPosition(view);
    for (const AnswerTip& tip : kAnswerTips) {
        if (!AddTip(tip.firstTag + view, tip.picture, position)) return false;
    }
    // The chain stops at the first missing picture. The local seat's absent trustee tip counts as
    // success, so its ready tip is still added.
    return AddTip(kFirstLandlordMark + view, "DizhuMark.png", getDizhuMarkPosition(view)) &&
           (view == kLocalView || AddTip(kFirstTrusteeTip + view, "Tips_Trustee.png", getTrusteeTipPosition(view))) &&
           AddTip(kFirstReadyTip + view, "Tips_Prepare.png", position);
}

Point TipsLayer::getGivecardTipsPosition(ViewChair view) const {
    const auto [w, h] = m_winSize;
    return OfSeat(view, {{{w / 2, 260}, {w - 240, h / 2 + 60}, {w / 2, h - 160}, {240, h / 2 + 60}}});
}

Point TipsLayer::getTrusteeTipPosition(ViewChair view) const {
    const auto [w, h] = m_winSize;
    return OfSeat(view, {{{w / 2, 130}, {w - 70, h / 2}, {w / 2 - 80, h - 60}, {70, h / 2}}});
}

Point TipsLayer::getDizhuMarkPosition(ViewChair view) const {
    return OfSeat(view, {{{80, 20}, {m_winSize.width - 95, 360}, {525, 545}, {95, 360}}});
}

void TipsLayer::ShowCallRet(ViewChair view, bool call, bool show) {
    ShowAnswer(view, call ? kFirstCallTip : kFirstNoCallTip, call ? kFirstNoCallTip : kFirstCallTip, show);
}

void TipsLayer::ShowRobRet(ViewChair view, bool rob, bool show) {
    ShowAnswer(view, rob ? kFirstRobTip : kFirstNoRobTip, rob ? kFirstNoRobTip : kFirstRobTip, show);
}

void TipsLayer::ShowRiseRet(ViewChair view, bool rise, bool show) {
    ShowAnswer(view, rise ? kFirstRiseTip : kFirstNoRiseTip, rise ? kFirstNoRiseTip : kFirstRiseTip, show);
}

void TipsLayer::ShowGiveCardPass(ViewChair view, bool show) {
    if (IsSeat(view)) ShowTips(Tip(kFirstPassTip + view), kTipSeconds, show);
}

// Both answers of a seat share one position, so the opposite one must go. For a rob at view 2, tag
// 2315 is shown and 2319 hidden; with show false both are hidden.
void TipsLayer::ShowAnswer(ViewChair view, int firstChosenTag, int firstOtherTag, bool show) {
    if (!IsSeat(view)) return;
    ShowTips(Tip(firstChosenTag + view), kTipSeconds, show);
    ShowTips(Tip(firstOtherTag + view), kTipSeconds, false);
}

void TipsLayer::ShowTips(Node* tip, float seconds, bool show) {
    // A tip already on screen is left alone, so a repeated call neither restarts its fade nor
    // lengthens its stay.
    if (!tip || tip->IsVisible() == show) return;
    tip->SetVisible(show);
    if (!show) return;
    // The fade of an earlier showing would cut this one short.
    tip->StopAllActions();
    // With kTipSeconds this takes 1 + 2 + 1 = 4 seconds, and ActionFinish then hides the tip, so
    // that the next call does not take it for one still showing.
    tip->Run(Sequence(FadeIn(kFadeSeconds), Delay(seconds), FadeOut(kFadeSeconds), CallWithNode(ActionFinish)));
}

void TipsLayer::SetTipVisible(int tag, bool visible) {
    if (Node* tip = Tip(tag)) tip->SetVisible(visible);
}

void TipsLayer::ShowGateTicketLabel(bool show) {
    auto* label = ChildByTag<Label>(kTicketLabel);
    if (!label) {
        // This first text gives the label a width to be placed by, and the real price replaces it
        // below. The place is worked out only once: on a screen 960 wide, a label of 300 is
        // centred at 960 - 150 - 50 = 760.
        label = Make<Label>(TicketText("220"), "Marker Felt", kTicketFontSize);
        label->SetColor(kBrownText);
        label->SetPosition(Point(m_winSize.width - label->Width() / 2, 0) + kTicketEndFromCorner);
        AddChild(label, 0, kTicketLabel);
    }
    const TextTable& tickets = m_settings->getSceneTickets();
    const auto price = tickets.find(TicketKey(m_settings->getCurGameSceneID()));
    // The price is looked up at each call, as the game scene may have changed. Without an entry
    // the text simply carries no number.
    label->SetText(TicketText(price == tickets.end() ? "" : price->second));
    label->SetVisible(show);
    if (!show) return;
    // The plate's picture comes from this sheet, so the sheet is loaded first. A hidden label
    // returns before this and gets its new plate when next shown.
    Pictures::Shared().LoadSheet(kTableSheet);
    PutOnPlate(*label);
}

void TipsLayer::HideAllTips() {
    // Tips in the batch are only hidden and can be shown again; the notices that are children of
    // the layer itself are removed. The table's state is left as it is.
    for (Node* tip : m_batch->ChildrenInDrawOrder()) tip->SetVisible(false);
    ShowGateTicketLabel(false);
    removeQuickMatchFaildTip();
    removeQuickMatchTip();
    removeDisConnectTip();
}

void TipsLayer::AddNotice(const WaitingNotice& notice) {
    SetTipVisible(kPlayerLeftNotice, false);
    SetTipVisible(kWaitTimeOutNotice, false);
    // An earlier notice of the same kind goes first, so that each tag keeps a single node and
    // RemoveNotice leaves none behind.
    RemoveNotice(notice);

    Pictures::Shared().LoadSheet(kTableSheet);
    auto* picture = Make<Sprite>(notice.picture);
    picture->SetPosition(m_winSize.Center() + kWaitingNoticeFromCenter);
    AddChild(picture, 0, notice.tag);

    // The sprite starts without a picture and gets its frames from the animation, three of 0.35
    // seconds, so a round takes 1.05 seconds.
    auto* dots = Make<Sprite>();
    dots->SetPosition(Point(picture->BoundingBox().Right(), picture->Y()) + kDotsFromNoticeEnd);
    AddChild(dots, 0, notice.dotsTag);
    dots->Run(RepeatForever(Animate(m_dotFrames, kSecondsPerDot)), notice.actionTag);
}

void TipsLayer::RemoveNotice(const WaitingNotice& notice) {
    RemoveChildByTag(notice.tag);
    RemoveChildByTag(notice.dotsTag);
}

void TipsLayer::addQuickMatchTip() {
    AddNotice(WaitingNotice::kMatching);
    // OnUserExit and OnRoomEvent go by this state. removeQuickMatchTip takes away only the notice,
    // so a caller that ends the matching must set the state itself.
    SetTableState(TableState::Matching);
}

void TipsLayer::removeQuickMatchTip() {
    RemoveNotice(WaitingNotice::kMatching);
}

void TipsLayer::addDisConnectTip() {
    // The state is not touched here, unlike in addQuickMatchTip: OnRoomEvent still needs to see
    // Playing to know that a hand was lost with the link.
    AddNotice(WaitingNotice::kReconnecting);
}

void TipsLayer::removeDisConnectTip() {
    RemoveNotice(WaitingNotice::kReconnecting);
}

void TipsLayer::addQuickMatchFaildTip() {
    // Nothing moves in this notice, so one that is already there is kept instead of being built
    // anew.
    if (ChildByTag(kMatchFailedNotice)) return;
    Pictures::Shared().LoadSheet(kTableSheet);
    auto* notice = Make<Sprite>("Tips_MatchFailed.png");
    notice->SetPosition(m_winSize.Center() + kMatchFailedFromCenter);
    AddChild(notice, 0, kMatchFailedNotice);
}

void TipsLayer::removeQuickMatchFaildTip() {
    RemoveChildByTag(kMatchFailedNotice);
}
