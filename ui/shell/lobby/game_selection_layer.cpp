/*
 * Shows the game tiles in a page view and takes the player from the first tile to the rooms. A tap
 * on it counts only once the animation's load has called back and the update check is done. Then
 * the animation plays, and its end or a timer, whichever is first, calls OpenRooms. One flag stops
 * a second start, another a second slide. The second tile only lights up and dims.
 */
#include "ui/shell/lobby/game_selection_layer.h"

#include <utility>

#include "platform/engine/engine.h"
#include "ui/base/click_sound.h"
#include "ui/shell/lobby/select_room_scene.h"

namespace {

constexpr engine::Rect kPageBox{0, 85, 1024, 470};
constexpr engine::Point kAnimationPosition{314, 478};
constexpr float kTopFadeSeconds = 0.5F;
constexpr float kSlideSeconds = 0.5F;
// The animation lasts 0.7 s; whatever length its file gives it, the rooms open by then.
constexpr const char* kOpenTimer = "open the rooms";
constexpr float kLongestAnimationSeconds = 2;

}  // namespace

std::unique_ptr<GameSelectionLayer> GameSelectionLayer::Create(BaseScene& scene) {
    // Loaded before the object exists, so a missing layout gives null and leaves the scene
    // untouched.
    const engine::Layout layout("SelectGame_1.ExportJson");
    return std::unique_ptr<GameSelectionLayer>(layout ? new GameSelectionLayer(scene, layout) : nullptr);
}

GameSelectionLayer::GameSelectionLayer(BaseScene& scene, const engine::Layout& layout)
    : m_scene(scene), m_layout(layout) {
    PageViewInit();
    ButtonInit();
    // The flags have their initial values before the constructor's body runs, so even a callback
    // from within this call would count.
    engine::ArmatureLibrary::Shared().LoadAsync("SelectGameAni0.ExportJson", [this] { AnimationLoaded(); });
}

GameSelectionLayer::~GameSelectionLayer() {
    // The timer's handler captures this and must not outlive the layer.
    engine::Scheduler::Shared().CancelAll(this);
    // Empties the shared library as a whole, not just of this layer's animation.
    engine::ArmatureLibrary::Shared().Clear();
    engine::Pictures::Shared().UnloadSheet(kSheet);
}

void GameSelectionLayer::PageViewInit() {
    auto* pages = m_scene.getUILayer()->AddNew<engine::PageView>(kPageBox.GetSize());
    pages->SetPosition(kPageBox.Origin());
    pages->AddPage(m_layout.Root());
    pages->SetTurnHandler([this](int page) { PageTurningEvent(page); });
}

void GameSelectionLayer::ButtonInit() {
    SetTileTaps(kFirstTile, {.press = [this] { OnGame1ButtonPress(); },
                             .release = [this] { OnGame1ButtonRelease(); },
                             .cancel = [this] { OnGame1ButtonCancel(); }});
    SetTileTaps(kSecondTile, {.press = [this] { OnGame2ButtonPress(); },
                              .release = [this] { OnGame2ButtonRelease(); },
                              .cancel = [this] { OnGame2ButtonCancel(); }});
}

void GameSelectionLayer::SetTileTaps(const char* tile, engine::TapHandlers taps) {
    // Replaces the whole set of handlers, so a kind of tap left out of the argument ends up
    // without one.
    if (engine::Node* found = m_layout.Find<engine::Button>(tile)) found->Taps() = std::move(taps);
}

void GameSelectionLayer::DownloadNumberInit(int64_t players) {
    if (auto* gamer = m_layout.Find<engine::Label>("gamer")) gamer->SetText(std::to_string(players) + "人已添加");
}

void GameSelectionLayer::Press(const std::string& tile) {
    PlayClickSound();
    Highlight(tile, true);
}

void GameSelectionLayer::Highlight(const std::string& tile, bool on) {
    // The names are joined from tile and part: "Game1" and "TopShadow" give "Game1TopShadow", the
    // same widget that OnAnimationEvent hides.
    for (const char* part : {"TopShadow", "BottomShadow", "BottomHighlight"}) {
        if (engine::Node* found = m_layout.Find<engine::Sprite>(tile + part)) found->SetVisible(on);
    }
}

void GameSelectionLayer::OnGame1ButtonRelease() {
    // A tap that comes too early is dropped, not kept for later: the tile dims and the player must
    // tap again. A tap during the opening also just dims it.
    if (!m_animationLoaded || !m_updateChecked || m_opening) return OnGame1ButtonCancel();
    // Never reset, so a layer accepts one such tap in its life.
    m_opening = true;
    // The animation only adorns the way to the rooms: without it the rooms open at once, and it holds them up no
    // longer than a moment.
    engine::Armature* animation = engine::Armature::FromLibrary("SelectGameAni0");
    if (!animation) return OpenRooms();

    animation->Play(0);
    animation->SetPosition(kAnimationPosition);
    animation->SetMovementHandler([this](engine::MovementEvent event, const std::string&) { OnAnimationEvent(event); });
    m_scene.AddChild(animation);
    // If the animation ends at 0.7 s, OpenRooms cancels this timer; if no end is ever reported,
    // the timer opens the rooms at 2 s.
    engine::Scheduler::Shared().Once(this, kOpenTimer, kLongestAnimationSeconds, [this] { OpenRooms(); });
}

void GameSelectionLayer::OnAnimationEvent(engine::MovementEvent event) {
    if (event == engine::MovementEvent::Start) {
        if (engine::Node* top = m_layout.Find<engine::Sprite>("Game1Top")) top->Run(engine::FadeOut(kTopFadeSeconds));
        if (engine::Node* shadow = m_layout.Find<engine::Sprite>("Game1TopShadow")) shadow->SetVisible(false);
    } else {
        // Whatever is not a start counts as the end. Several such events do no harm, since
        // OpenRooms goes through once.
        OpenRooms();
    }
}

// Once, and only while the player is still here: he may have gone back meanwhile.
void GameSelectionLayer::OpenRooms() {
    // The scene is compared first, so a call that comes when another scene is current leaves
    // m_roomsOpened alone. The exchange yields the old value: false lets the first call on, true
    // turns back the later ones.
    if (BaseScene::m_pCurrentScene != &m_scene || std::exchange(m_roomsOpened, true)) return;
    // Finds nothing to cancel when the rooms open without an animation, as the timer was not set
    // then.
    engine::Scheduler::Shared().Cancel(this, kOpenTimer);
    engine::Director::Shared().SlideToScene(SelectRoomScene::create(), engine::SlideFrom::Right, kSlideSeconds);
}
