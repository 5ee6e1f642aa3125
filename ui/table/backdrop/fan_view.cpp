/*
 * Builds the corner fan from separate pieces and swings them between two positions. A tap on the
 * trigger leads through unfoldAction or foldAction to Swing, and m_folded changes only when the
 * swing is over. The four buttons are children of the fan's body and turn with it; three of them
 * raise layer events, while the trustee button talks to the game logic directly. Game events
 * switch the chat and trustee buttons on and off. The nodes are built in OnEnter, and the other
 * handlers rely on them.
 */
#include "ui/table/backdrop/fan_view.h"

#include "game/sound/sound_mgr.h"
#include "platform/engine/engine.h"

using namespace engine;

namespace {

constexpr float kSwingSeconds = 0.3F;
// Swings are relative to the resting rotations below: unfolding takes the body from 123 to 3
// degrees and the tail from 172 to 47, and folding brings both back.
constexpr float kSwingDegrees = 120;
constexpr float kTailSwingDegrees = 125;
constexpr float kClockwise = 1;
constexpr float kFanScale = 1.1F;
constexpr float kTriggerScale = 1.15F;

// The folded fan hides in a triangle of the corner, and its tail shows only in a slightly taller one.
constexpr float kClipWidth = 150;
constexpr float kBodyClipHeight = 47;
constexpr float kTailClipHeight = 60;

// As it lies while the fan is folded.
struct Piece {
    const char* picture;
    Point anchor;
    Point fromCorner;
    float rotation;
};

constexpr Piece kLowerEdge{"configure_fan_down_edge.png", {0.91, 0.5}, {-43, -38}, 15};
constexpr Piece kBody{"configure_fan_unfold.png", {0.71, 0.7}, {-42, -40}, 123};
constexpr Piece kEdge{"configure_fan_edge.png", {0.945, 0}, {-42, -53}, 25};
constexpr Piece kTail{"configure_fan_tail_unfold.png", {0.5, 0}, {-43, -42}, 172};
constexpr Point kFoldedTriggerFromCorner{-54, -75};
constexpr Point kUnfoldedTriggerFromCorner{-68, -69};

Sprite* AddPiece(Node& parent, const Piece& piece, Point corner) {
    auto* sprite = parent.AddNew<Sprite>(piece.picture);
    sprite->PlaceAt(corner + piece.fromCorner, piece.anchor);
    sprite->SetRotation(piece.rotation);
    return sprite;
}

std::vector<Point> CornerTriangle(Point corner, float height) {
    // In a window of 800 by 480 with a height of 47, the corners are (800, 480), (650, 480) and
    // (800, 433).
    return {corner, corner - Point(kClipWidth, 0), corner - Point(0, height)};
}

// Every button has a bright picture and a dim one; a dimmed button shows the bright one while it is pressed.
void Dress(Button& button, const std::string& name, bool dimmed = false) {
    const std::string bright = "configure_" + name + "_normal.png";
    const std::string dim = "configure_" + name + "_selected.png";
    Pictures::Shared().LoadSheet(kTableSheet);
    button.SetPicture(Look::Normal, dimmed ? dim : bright);
    button.SetPicture(Look::Pressed, dimmed ? bright : dim);
    // A disabled button is dim in either case, so `dimmed` matters only while the button is
    // enabled.
    button.SetPicture(Look::Disabled, dim);
}

}  // namespace

FanView* FanView::Create(BaseScene* scene) {
    auto* layer = engine::Create<FanView>(scene);
    if (layer) layer->SetTag(table_tag::kCornerMenu);
    return layer;
}

void FanView::OnEnter() {
    SetKeysEnabled(true);
    constructUI();
}

void FanView::constructUI() {
    m_lowerEdge = AddPiece(*this, kLowerEdge, Corner());
    // This clip hides the body within the corner triangle, while the next one shows the tail only
    // within its own. The pieces swing into or out of view without being shown or hidden
    // themselves.
    auto* bodyClip = AddNew<PolygonClip>(CornerTriangle(Corner(), kBodyClipHeight), Keep::Outside);
    bodyClip->SetTag(kBodyClipTag);
    auto* tailClip = AddNew<PolygonClip>(CornerTriangle(Corner(), kTailClipHeight), Keep::Inside);

    m_body = AddPiece(*bodyClip, kBody, Corner());
    m_body->SetTag(kBodyTag);
    m_body->SetScale(kFanScale);
    AddPiece(*this, kEdge, Corner());
    AddButtons();
    m_tail = AddPiece(*tailClip, kTail, Corner());

    // The trigger has a menu of its own outside the body, so it doesn't turn with the fan. It
    // starts without pictures, and ShowTrigger supplies them.
    m_trigger = AddNew<Menu>()->AddNew<Button>(ButtonPictures{}, [this] { onFanTriggerBtnClicked(); });
    m_trigger->SetScale(kTriggerScale);
    ShowTrigger();
}

void FanView::AddButtons() {
    auto* menu = m_body->AddNew<Menu>();
    menu->SetTag(table_tag::kMenu);
    const auto add = [&](int tag, const char* name, Point position, void (FanView::*action)()) {
        // The action is captured by value, because the click comes long after this lambda's
        // parameters are gone.
        auto* button = menu->AddNew<Button>(ButtonPictures{}, [this, action] { (this->*action)(); });
        Dress(*button, name);
        button->SetTag(tag);
        button->SetPosition(position);
        button->SetScale(kFanScale);
    };
    add(kSettingsTag, "setup", {50, m_body->Height() - 85}, &FanView::onSettingsBtnClicked);
    add(kChatTag, "chat", {73, m_body->Height() / 2 - 18}, &FanView::onChatBtnClicked);
    add(kTrusteeTag, "codeSign", {125, 70}, &FanView::onTrusteeBtnClicked);
    add(kExitTag, "exit", {190, 50}, &FanView::onBackBtnClicked);
    // Both stay off until the deal animation is over or a snapshot of a running game arrives.
    EnableChat(false);
    AdjustTrusteeBtnImage(false, false);
}

void FanView::ShowTrigger() {
    Dress(*m_trigger, m_folded ? "fan_fold_pendant" : "fan_unfold_pendant");
    // In a window of 800 by 480 the trigger sits at (746, 405) when folded and at (732, 411) when
    // unfolded.
    m_trigger->SetPosition(Corner() + (m_folded ? kFoldedTriggerFromCorner : kUnfoldedTriggerFromCorner));
}

void FanView::EnableChat(bool enabled) {
    getMenu()->ChildByTag(kChatTag)->SetEnabled(enabled);
}

void FanView::AdjustTrusteeBtnImage(bool enabled, bool on) {
    auto* button = getMenu()->ChildByTag<Button>(kTrusteeTag);
    // While trustee play is on, the enabled button shows its dim picture.
    Dress(*button, "codeSign", on);
    button->SetEnabled(enabled);
}

void FanView::unfoldAction() {
    Swing("fan_unfold.ogg", -kClockwise);
}

void FanView::foldAction() {
    Swing("fan_fold.ogg", kClockwise);
}

void FanView::Swing(const char* sound, float direction) {
    // Sets the flag and tests its old value in one step. A second swing on top of a running one
    // would add up the rotations and leave the pieces askew.
    if (std::exchange(m_animating, true)) return;
    m_logic->GetSoundMgr()->PlayGameSound(sound, true);
    const Action swing = RotateBy(kSwingSeconds, direction * kSwingDegrees);
    m_tail->Run(RotateBy(kSwingSeconds, direction * kTailSwingDegrees));
    m_lowerEdge->Run(swing);
    // The three rotations take equally long, so the body alone reports the end for all of them.
    m_body->Run(Sequence(swing, Call([this] { onFanAnimationCompleted(); })));
}

void FanView::onFanAnimationCompleted() {
    m_animating = false;
    m_folded = !m_folded;
    ShowTrigger();
}

void FanView::onTrusteeBtnClicked() {
    // The logic may confirm through OnTrustee before the request returns.
    const bool wanted = !m_trusteeOn;
    // The wish is worked out before the call: negating m_trusteeOn afterwards would turn a
    // confirmation that has already arrived into its opposite.
    wanted ? m_logic->TrusteeRequest() : m_logic->TrusteeCancelRequesr();
    m_trusteeOn = wanted;
}

void FanView::OnLayerEvent(LayerEvent event, unsigned /*parameter*/) {
    if (event != LayerEvent::DealAnimationOver) return;
    EnableChat(true);
    AdjustTrusteeBtnImage(true, m_trusteeOn);
}

void FanView::OnDealStart() {
    m_trusteeOn = false;
    EnableChat(false);
    AdjustTrusteeBtnImage(false, true);
}

void FanView::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    EnableChat(true);
    // Without a snapshot, or in a phase up to Dealing, the trustee button stays off.
    AdjustTrusteeBtnImage(snapshot && snapshot->status.phase > GamePhase::Dealing, false);
}

void FanView::OnTrustee(bool on) {
    m_trusteeOn = on;
    AdjustTrusteeBtnImage(true, on);
}

void FanView::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* /*notice*/) {
    EnableChat(false);
    AdjustTrusteeBtnImage(false, false);
    // The check is needed because the swing is relative: folding a folded fan would turn it 120
    // degrees past its resting place.
    if (!m_folded) foldAction();
}

bool FanView::OnMenuKey() {
    onSettingsBtnClicked();
    return true;
}
