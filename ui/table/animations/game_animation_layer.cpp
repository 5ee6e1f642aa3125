/*
 * Shows a short animation over the table when a player lays down one of the rarer hands.
 * OnPlayerGiveCard turns the hand type into a trigger and its picture sheets, clears the layer and
 * loads the sheets in the background, after which the trigger builds the sprites. Their action
 * sequences end in Complete, which leads to animationComplete, where the layer is emptied and the
 * sheets are released. The two bombs work in two stages: they fall, and a callback then plays the
 * blast that was prepared at the start.
 */
#include "ui/table/animations/game_animation_layer.h"

#include "platform/engine/engine.h"
#include "ui/table/vibration.h"

using namespace engine;

namespace {

constexpr const char* kBombSheet = "bombAnimation.plist";
constexpr const char* kKingBombSheet = "bombAnimationExt.plist";
constexpr const char* kBeltSheet = "junkoCombAnimation.plist";
constexpr const char* kPlaneSheet = "planeAnimation.plist";

struct Film {
    const char* prefix;
    int first;
    int last;
    float secondsPerFrame;
};

constexpr Film kBlast{"game_animation_common_bomb_particle_frame_", 1, 8, 0.1F};
constexpr Film kBlastSmoke{kBlast.prefix, 6, 7, 0.1F};
constexpr Film kKingBlast{"game_animation_king_bomb_particle_frame_", 1, 8, 0.1F};
constexpr Film kRocketTail{"game_animation_king_bomb_particle_tail_", 1, 2, 0.1F};
constexpr Film kPropeller{"game_animation_plane_screw_frame_", 1, 3, 0.06F};
constexpr Film kSparkles{"game_animation_junko_particle_frame_", 1, 6, 0.15F};
// The tail and the propeller are repeated for longer than the movement they go with, so they don't
// stop in view; the removal of their nodes ends them.
constexpr int kRocketTailRepeats = 15;
constexpr int kPropellerRepeats = 20;

constexpr Point kSparkFromTopRight{-18, -20};
constexpr Point kBounce{0, 15};
constexpr Point kBeltAboveCenter{0, 50};
constexpr int kSparklesTag = 1000;

// The frames are looked up in this call, not when the action runs, so the film's sheet has to be
// loaded before.
Action Play(const Film& film) {
    return Animate(Pictures::Shared().NumberedFrames(film.prefix, film.first, film.last), film.secondsPerFrame);
}

Sprite* AddAt(Node& parent, const std::string& picture, Point position) {
    auto* sprite = parent.AddNew<Sprite>(picture);
    sprite->SetPosition(position);
    return sprite;
}

Sprite* AddEmptyAt(Node& parent, Point position) {
    return AddAt(parent, "", position);
}

// The rocket's blast ends in the smoke of the common bomb. The blast's frames are taken as the bomb starts to fall: a
// scene that comes in meanwhile forgets the frames that nothing holds, and the table plays on through its way out.
void PrepareBomb(bool rocket) {
    VibrateIfEnabled();
    Pictures::Shared().LoadSheet(kBombSheet);
    if (rocket) Pictures::Shared().LoadSheet(kKingBombSheet);
}

void UnloadSheets() {
    for (const char* sheet : {kBombSheet, kKingBombSheet, kBeltSheet, kPlaneSheet})
        Pictures::Shared().UnloadSheet(sheet);
}

}  // namespace

bool GameAnimationLayer::init(BaseScene* scene) {
    if (!BaseLayer::init(scene)) return false;
    // Touches are not swallowed, so the table stays usable beneath an animation.
    TakeTouches(0, Swallow::No);
    return true;
}

void GameAnimationLayer::OnExit() {
    UnloadSheets();
}

GameAnimationLayer::Animation GameAnimationLayer::AnimationFor(ENM_HAND_TYPE type) {
    switch (type) {
        case ENM_HAND_TYPE::Straight: return {&GameAnimationLayer::triggerJunkoAnimation, {kBeltSheet}};
        case ENM_HAND_TYPE::PairSequence: return {&GameAnimationLayer::triggerCombAnimation, {kBeltSheet}};
        case ENM_HAND_TYPE::TripleSequenceWithPairs: return {&GameAnimationLayer::triggerPlaneAnimation, {kPlaneSheet}};
        case ENM_HAND_TYPE::Bomb: return {&GameAnimationLayer::triggerBombAnimation, {kBombSheet}};
        case ENM_HAND_TYPE::JokerBomb:
            // The king bomb needs the common sheet too, for the smoke at the end of its blast.
            return {&GameAnimationLayer::triggerKingBombAnimation, {kBombSheet, kKingBombSheet}};
        default: return {};
    }
}

// The sheets are large: decoded in the frame of the play, they would hold up the game for a few frames. The
// animation starts when they are in instead, and a later play cuts short the wait as it cuts short the animation.
void GameAnimationLayer::OnPlayerGiveCard(ViewChair /*view*/, ENM_GIVECARD_ACT /*act*/, const STRUCT_CARD_HAND* hand,
                                          const STRUCT_CARD_SET* /*cardsLeft*/) {
    Animation animation = hand ? AnimationFor(hand->type) : Animation{};
    // A null hand or an ordinary type returns before the layer is cleared, so an animation that is
    // already on screen plays on.
    if (!animation.trigger) return;
    // The sequences run on the children, so the old animation's pending Complete goes with them
    // and can't clear away the new one.
    RemoveAllChildren();
    Pictures::Shared().LoadSheetsInBackground(std::move(animation.sheets), *this,
                                              [this, trigger = animation.trigger] { (this->*trigger)(); });
}

Action GameAnimationLayer::Complete() {
    return Call([this] { animationComplete(); });
}

void GameAnimationLayer::animationComplete() {
    // A player's exit also leads here, perhaps while sheets are still loading. Without this the
    // trigger would start on a layer that has just been cleared.
    Unschedule(Pictures::kLoadTimer);
    StopAllActions();
    RemoveAllChildren();
    UnloadSheets();
}

void GameAnimationLayer::triggerBombAnimation() {
    PrepareBomb(false);
    auto* bomb = AddNew<Sprite>("game_animation_common_bomb.png");
    // In a window 480 high, a bomb of height 100 starts at 580 and falls by 290 to 290, a little
    // above the center. The bounce follows from there.
    bomb->SetPosition({Width() / 2, Height() + bomb->Height()});
    const Action shrink = ScaleBy(0.5F, 0.5F);
    AddAt(*bomb, "game_animation_bomb_star.png", Point(bomb->Width(), bomb->Height()) + kSparkFromTopRight)
        ->Run(RepeatForever(Sequence(shrink, Reverse(shrink))));
    bomb->Run(Sequence(MoveBy(0.4F, {0, -Height() / 2 - 50}),
                       CallWithNode([this, blast = Play(kBlast)](Node& landed) { bombDownCallback(landed, blast); })));
}

void GameAnimationLayer::bombDownCallback(Node& bomb, const Action& blast) {
    const Action burnOutFuse = CallWithNode([](Node& node) { node.RemoveAllChildren(); });
    // The fuse's spark is a child of the bomb and would go on pulsing over the blast, so it is
    // removed first. The blast then replaces the picture of the bomb's own sprite.
    bomb.Run(Sequence(MoveBy(0.1F, kBounce), MoveBy(0.1F, -kBounce), burnOutFuse, blast, Complete()));
}

void GameAnimationLayer::triggerKingBombAnimation() {
    PrepareBomb(true);
    // In a window of 800 by 480 the rocket flies from (800, 480) to (400, 250) and meanwhile turns
    // from 100 to 35 degrees.
    Sprite* rocket = AddAt(*this, "game_animation_king_bomb.png", {Width(), Height()});
    rocket->SetRotation(100);
    AddEmptyAt(*rocket, {rocket->Width() / 2, rocket->Height()})->Run(Repeat(Play(kRocketTail), kRocketTailRepeats));
    rocket->Run(Sequence(Spawn(MoveBy(0.6F, {-Width() / 2, -(Height() / 2 - 10)}), RotateBy(0.6F, -65)),
                         CallWithNode([this, blast = Sequence(Play(kKingBlast), Play(kBlastSmoke))](Node& landed) {
                             kingBombDownCallback(landed, blast);
                         })));
}

void GameAnimationLayer::kingBombDownCallback(Node& rocket, const Action& blast) {
    // The tail is still burning at this point, as its repeats outlast the flight of 0.6 seconds.
    rocket.RemoveAllChildren();
    rocket.Run(Sequence(blast, Complete()));
}

void GameAnimationLayer::triggerPlaneAnimation() {
    Pictures::Shared().LoadSheet(kPlaneSheet);
    auto* plane = AddNew<Sprite>("game_animation_plane.png");
    // In a window 800 wide, a plane of width 200 travels from -200 to 900, so it enters and leaves
    // out of sight.
    plane->SetPosition({-plane->Width(), Height() / 2});
    AddEmptyAt(*plane, {plane->Width() - 20, Height() / 2 - 110})->Run(Repeat(Play(kPropeller), kPropellerRepeats));
    plane->Run(Sequence(MoveBy(2, {1.5F * plane->Width() + Width(), 0}), Complete()));
}

void GameAnimationLayer::triggerCombAnimation() {
    ShowBelt("game_animation_comb_tip.png", Sequence(Delay(0.6F), Complete()));
}

void GameAnimationLayer::triggerJunkoAnimation() {
    // The belt takes 0.55 seconds to pop up, so the sparkles are stopped after 0.9 seconds and
    // everything is over after 1.2. The pair sequence skips the middle step and ends after 1.15.
    ShowBelt("game_animation_junko_tip.png",
             Sequence(Delay(0.35F), CallWithNode(junkoCombBGAnimateEndCallback), Delay(0.3F), Complete()));
}

void GameAnimationLayer::junkoCombBGAnimateEndCallback(Node& belt) {
    // The sparkles are a sibling of the belt, so they are reached through the common container.
    Node* sparkles = belt.Parent()->ChildByTag(kSparklesTag);
    sparkles->StopAllActions();
    sparkles->RemoveAllChildren();
}

void GameAnimationLayer::ShowBelt(const char* tipPicture, const Action& afterwards) {
    Pictures::Shared().LoadSheet(kBeltSheet);
    Sprite* container = AddEmptyAt(*this, GetSize().Center());
    Sprite* sparkles = AddEmptyAt(*container, kBeltAboveCenter);
    sparkles->SetTag(kSparklesTag);
    sparkles->Run(Play(kSparkles));

    Sprite* belt = AddAt(*container, "game_animation_junko_comb_belt.png", kBeltAboveCenter);
    // The tip is a child of the belt and therefore grows and shrinks with it.
    belt->AddNew<Sprite>(tipPicture)->PlaceAt(belt->GetSize().Center(), kTopCenter);
    belt->SetScale(0.3F);
    // The belt overshoots to 1.3 before it settles at its full size.
    belt->Run(Sequence(ScaleTo(0.35F, 1.3F), ScaleTo(0.2F, 1), afterwards));
}
