/*
 * Presents the end of a hand. When a player has escaped, a message box is shown and its answer
 * ends the balance. A normal end runs as a chain in which each stage starts the next from its last
 * action or from a finished load: the spring if there was one, the box with the result, its tip, a
 * fade and the floating scores. Both ways finish in animationEnd, which announces BalanceOver and
 * clears up. m_normalEnd carries the result through the chain, and m_container is the root of the
 * stage on screen.
 */
#include "ui/table/balance/balance_animation_layer.h"

#include <algorithm>

#include "game/settings/gbk_text.h"
#include "game/settings/user_default.h"
#include "platform/engine/engine.h"
#include "ui/base/message_box.h"
#include "ui/base/toast.h"
#include "ui/table/balance/multiples.h"
#include "ui/table/table_tags.h"

using namespace engine;

namespace {

constexpr const char* kSheet = "balanceAnimation.plist";
constexpr const char* kSpringSheets[] = {"animationSpring.plist", "animationSpringExt.plist"};
constexpr int kTouchPriority = -129;

constexpr int kSpringFrameCount = 15;
constexpr float kSecondsPerSpringFrame = 0.1F;
constexpr float kBoxAboveCenter = 40;
constexpr float kEntrySeconds = 0.3F;
constexpr Size kScoreCell{33, 44};
constexpr Size kScoreBox{100, 40};
constexpr float kScoreMargin = 16;  // Between a long result and the window's right edge.

struct Glint {
    Point position;
    float scale;
};

constexpr Glint kStars[] = {{{115, 110}, 0.6F}, {{195, 103}, 1.0F}, {{195, 180}, 1.0F},
                            {{250, 130}, 0.5F}, {{280, 155}, 0.6F}, {{290, 60}, 0.6F}};
constexpr Glint kFog{{230, 90}, 2.0F};

Sprite* AddPicture(Node& parent, const char* picture, Point position, float scale = 1) {
    auto* sprite = parent.AddNew<Sprite>(picture);
    sprite->SetPosition(position);
    sprite->SetScale(scale);
    return sprite;
}

Action ThereAndBack(const Action& action) {
    // The way back undoes the way there, so endless repeats don't drift: a star of scale 0.6
    // shrinks to 0.48 and returns to 0.6.
    return Sequence(action, Reverse(action));
}

void AddGlints(Node& box) {
    for (const Glint& star : kStars) {
        AddPicture(box, "game_animation_win_glint_star.png", star.position, star.scale)
            ->Run(RepeatForever(ThereAndBack(ScaleBy(0.5F, 0.8F))));
    }
    AddPicture(box, "game_animation_win_glint_fog.png", kFog.position, kFog.scale)
        ->Run(RepeatForever(ThereAndBack(FadeIn(1))));
}

Action RiseIntoView(float distance) {
    // The three run together. The scale ends at 1 whatever it was before, so a tip added at 0.3
    // grows as it rises.
    return Spawn(MoveBy(kEntrySeconds, {0, distance}), FadeIn(kEntrySeconds), ScaleTo(kEntrySeconds, 1));
}

Action FloatAway() {
    // The score rises for three seconds and fades during the last one, so both parts end together.
    return Spawn(MoveBy(3, {0, 70}), Sequence(Delay(2), FadeOut(1)));
}

Point ScorePosition(ViewChair view, Size window) {
    constexpr float kInset = 150;
    const auto [w, h] = window;
    const Point positions[] = {{w / 2, kInset}, {w - kInset, h / 2}, {w / 2, h - kInset}, {kInset, h / 2}};
    // The view is the index, so the order of the entries matters: bottom, right, top, left. In a
    // window of 800 by 480 these are (400, 150), (650, 240), (400, 330) and (150, 240).
    return positions[view];
}

void UnloadSpringSheets() {
    for (const char* sheet : kSpringSheets) Pictures::Shared().UnloadSheet(sheet);
}

}  // namespace

BalanceAnimationLayer* BalanceAnimationLayer::Create(BaseScene* scene) {
    auto* layer = engine::Create<BalanceAnimationLayer>(scene);
    if (layer) layer->SetTag(table_tag::kBalanceAnimationLayer);
    return layer;
}

void BalanceAnimationLayer::OnExit() {
    SetTouchEnabled(false);
    Pictures::Shared().UnloadSheet(kSheet);
}

void BalanceAnimationLayer::triggerAnimation(bool normal, const TCMD_BALANCE_SC_NORMALEND* normalEnd,
                                             const TCMD_BALANCE_SC_USEREXIT* userExit) {
    // Swallowed touches don't reach the table beneath until animationEnd or OnExit gives them up.
    TakeTouches(kTouchPriority, Swallow::Yes);
    // What was said about the last turns is stale once the hand is over.
    VADToast::HideAll();
    for (const ViewChair view : kAllSeats) m_logic->RequestUserDetails(m_settings->getPlayerOnlineUIN(view));
    if (!normal && userExit) escapeBalance(*userExit);
    if (!normal || !normalEnd) return;

    // Clears what an earlier balance may have left before the new chain starts.
    RemoveAllChildren();
    // Kept as a copy, because the scores are read from it seconds after this call has returned.
    m_normalEnd = *normalEnd;
    animationStart();
    const auto multiples = CountMultiples(*m_logic, true, normalEnd->landlordWon != 0);
    if (!multiples) return;
    // The spring's sheets are the largest of the game: decoded in this frame, they would hold it up for several.
    if (multiples->springMult > 1) {
        Pictures::Shared().LoadSheetsInBackground({std::begin(kSpringSheets), std::end(kSpringSheets)}, *this,
                                                  [this] { triggerSpringAnimation(); });
    } else {
        LoadSheetThenWinOrLose();
    }
}

void BalanceAnimationLayer::LoadSheetThenWinOrLose() {
    Pictures::Shared().LoadSheetsInBackground({kSheet}, *this, [this] { winOrLoseAnimation(); });
}

void BalanceAnimationLayer::triggerSpringAnimation() {
    for (const char* sheet : kSpringSheets) Pictures::Shared().LoadSheet(sheet);
    m_container = AddNew<Sprite>();
    m_container->SetPosition(m_winSize.Center());

    auto* petals = m_container->AddNew<Sprite>();
    petals->SetPosition({0, kBoxAboveCenter});
    const auto frames =
        Pictures::Shared().NumberedFrames("game_animation_spring_particle_frame_", 1, kSpringFrameCount);
    petals->Run(Animate(frames, kSecondsPerSpringFrame));

    Sprite* tip = AddPicture(*m_container, "game_animation_spring_tip.png", {}, 0.4F);
    tip->SetY(60 - tip->Height() / 2);
    // The sequence lasts 1.5 seconds, as long as the 15 petal frames of 0.1 seconds beside it.
    tip->Run(Sequence(ScaleTo(0.5F, 1.3F), ScaleTo(0.2F, 1), Delay(0.8F), Call([this] { SpringAnimationEnd(); })));
}

void BalanceAnimationLayer::SpringAnimationEnd() {
    // The member is set to null before the node goes, so it never points to a removed stage.
    RemoveChild(std::exchange(m_container, nullptr));
    // The spring's sheets are released before the next one is requested, which keeps the largest
    // pictures from being in memory together with it.
    UnloadSpringSheets();
    LoadSheetThenWinOrLose();
}

void BalanceAnimationLayer::winOrLoseAnimation() {
    Pictures::Shared().LoadSheet(kSheet);
    m_container = AddNew<Layer>();
    // Opacity passes down to the children, so the single FadeOut at the end takes the box and the
    // tip along. The box does the same for its glints.
    m_container->SetCascadeOpacity(true);

    const Point oneScreen(0, m_winSize.height);
    Sprite* box = AddPicture(*m_container, LocalWon() ? "game_animation_win_case.png" : "game_animation_lose_case.png",
                             m_winSize.Center() + oneScreen);
    box->SetCascadeOpacity(true);
    if (LocalWon()) AddGlints(*box);
    // In a window 480 high the box starts at 720, out of sight, and drops by 440 to 280, which is
    // 40 above the center.
    box->Run(Sequence(MoveBy(kEntrySeconds, Point(0, kBoxAboveCenter) - oneScreen),
                      Call([this] { winOrLoseBoxDownCallBack(); })));
}

void BalanceAnimationLayer::winOrLoseBoxDownCallBack() {
    Pictures::Shared().LoadSheet(kSheet);
    const Action shown = Call([this] { winOrLoseTipShownCallBack(); });
    if (LocalWon()) {
        const char* tip = LocalIsLandlord() ? "game_animation_win_ower_tip.png" : "game_animation_win_famer_tip.png";
        // The winner's tip rises from 100 below the center to 40 above it, the height of the box.
        AddPicture(*m_container, tip, m_winSize.Center() + Point(0, -100))
            ->Run(Sequence(RiseIntoView(140), Delay(0.5F), shown));
    } else {
        const char* tip = LocalIsLandlord() ? "game_animation_lose_ower_tip.png" : "game_animation_lose_farmer_tip.png";
        // The loser's tip rises from 55 to 95 above the center and then dips by 10 twice.
        AddPicture(*m_container, tip, m_winSize.Center() + Point(-10, 55), 0.3F)
            ->Run(Sequence(RiseIntoView(40), Repeat(ThereAndBack(MoveBy(0.3F, {0, -10})), 2), shown));
    }
}

void BalanceAnimationLayer::winOrLoseTipShownCallBack() {
    m_container->Run(Sequence(FadeOut(1), Call([this] { winOrLoseAnimationEnd(); })));
}

void BalanceAnimationLayer::winOrLoseAnimationEnd() {
    RemoveChild(std::exchange(m_container, nullptr));
    Pictures::Shared().UnloadSheet(kSheet);
    flutterScoreAnimation();
}

void BalanceAnimationLayer::flutterScoreAnimation() {
    for (const ViewChair view : kAllSeats) {
        // Only the local player's score carries the ending, or it would run once for each seat.
        // All the scores float equally long, so none is cut off.
        const Action last = view == kLocalView ? Call([this] { animationEnd(); }) : Action();
        AddScore(view)->Run(Sequence(FloatAway(), last));
    }
}

// The character map has no minus, which leaves the first cell of a loss free for the sign's own picture.
Node* BalanceAnimationLayer::AddScore(ViewChair view) {
    // Results are stored by chair, so the seat on screen is translated first.
    const int64_t result = m_normalEnd->ResultOf(m_seats->GetChairBySeat(view));
    auto* score = AddNew<Node>();
    score->SetCascadeOpacity(true);

    auto* digits = score->AddNew<CharMapLabel>(std::to_string(result), "balance_score_number.png", kScoreCell);
    // The width has to be read before SetSize replaces it with that of the box. At 33 a cell,
    // -1234567 takes 264, which reaches 214 to the right of the center.
    const float reachToTheRight = digits->Width() - kScoreBox.width / 2;
    digits->SetSize(kScoreBox);
    digits->SetAnchor(kCenter);

    auto* sign = score->AddNew<Sprite>(result < 0 ? "balance_score_mark_minus.png" : "balance_score_mark_plus.png");
    // A gain has a digit in its first cell, so its plus sign moves one sign's width further left
    // than the minus.
    sign->SetX(-sign->Width() * (result < 0 ? 1.0F : 2.0F));

    const Point position = ScorePosition(view, m_winSize);
    // With a reach of 214 in a window 800 wide, the limit is 570, so the score at the right seat
    // moves there from 650. Shorter results keep their place.
    score->SetPosition({std::min(position.x, m_winSize.width - kScoreMargin - reachToTheRight), position.y});
    return score;
}

void BalanceAnimationLayer::escapeBalance(const TCMD_BALANCE_SC_USEREXIT& message) {
    // The text contains a backslash followed by the letter n, not a real line break. Only the
    // first such pair is removed.
    constexpr std::string_view kLineBreak = "\\n";
    std::string text = Utils::GB2312ToUTF_8(message.text);
    if (const size_t at = text.find(kLineBreak); at != std::string::npos) text.erase(at, kLineBreak.size());
    // The balance goes on in OnMessageBoxEvent, which recognizes the answer by this box's id.
    VADMessageBox::Show(MessageType::Ok, kBoxPlayerEscaped, text);
}

void BalanceAnimationLayer::OnMessageBoxEvent(int boxId, BoxAnswer /*answer*/) {
    if (boxId == kBoxPlayerEscaped) animationEnd();
}

void BalanceAnimationLayer::animationEnd() {
    for (const ViewChair view : kAllSeats) m_logic->RequestMoneyByUserID(m_settings->getPlayerOnlineUIN(view));
    // The parameter is 1 after a normal end and 0 after an escape, so it has to be read before
    // m_normalEnd is reset below.
    RaiseLayerEvent(LayerEvent::BalanceOver, m_normalEnd ? 1 : 0);
    // A load still under way would otherwise start its stage after everything has been cleared.
    Unschedule(Pictures::kLoadTimer);
    SetTouchEnabled(false);
    RemoveAllChildren();
    UnloadSpringSheets();
    Pictures::Shared().UnloadSheet(kSheet);
    m_container = nullptr;
    // Without this, a later escape would be announced as a normal end.
    m_normalEnd.reset();
}
