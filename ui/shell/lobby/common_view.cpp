/*
 * Builds the lobby's bars from a layout and leads taps and keys to the scene, the host or another
 * screen. Create adds the layouts to the scene's UI layer; the constructor then wires the buttons,
 * fills in the player's data and registers for keys. The scene tag decides which title shows and
 * where back leads. The back and menu keys run the same handlers as the back and settings buttons.
 */
#include "ui/shell/lobby/common_view.h"

#include "platform/engine/engine.h"
#include "platform/java/host_calls.h"
#include "ui/base/click_sound.h"
#include "ui/base/message_box.h"
#include "ui/shell/lobby/select_game_scene.h"
#include "ui/shell/lobby/select_room_scene.h"
#include "ui/shell/login/login_scene.h"
#include "ui/shell/shell_screens.h"

namespace {

constexpr engine::Point kBeansPosition{162, 26};
constexpr int kBeansZ = 5;
constexpr int kBuyButtonGap = 8;
constexpr int kBuyButtonY = 25;
constexpr int kWoman = 0;
constexpr int kMan = 1;

// Back comes in from the left, the mirror of the way forward, where GameSelectionLayer slides the
// rooms in from the right.
void SlideBackTo(engine::Scene* scene) {
    engine::Director::Shared().SlideToScene(scene, engine::SlideFrom::Left, shell::kSlideSeconds);
}

}  // namespace

std::unique_ptr<CommonView> CommonView::Create(BaseScene& scene, int sceneTag) {
    scene.getUILayer()->AddLayout(shell::kBackgroundLayout);
    const engine::Layout layout = scene.getUILayer()->AddLayout("CommonLayer_1.ExportJson");
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<CommonView>(new CommonView(scene, sceneTag, layout));
}

CommonView::CommonView(BaseScene& scene, int sceneTag, const engine::Layout& layout)
    : m_scene(scene), m_sceneTag(sceneTag), m_layout(layout) {
    ButtonInit();
    InitViewInfo();
    engine::KeyDispatcher::Shared().Add(this);
}

CommonView::~CommonView() {
    engine::Pictures::Shared().UnloadSheet("CommonLayer.plist");
}

template <class T>
void CommonView::OnRelease(std::string_view widget, std::function<void()> handler) {
    // Sets the release handler alone; the widget's press and cancel handlers stay as they were.
    if (engine::Node* found = m_layout.Find<T>(widget)) found->Taps().release = std::move(handler);
}

template <class T>
void CommonView::Show(std::string_view widget, bool shown) {
    if (engine::Node* found = m_layout.Find<T>(widget)) found->SetVisible(shown);
}

void CommonView::ButtonInit() {
    OnRelease("back", [this] { OnBackButtonRelease(); });
    OnRelease("person", [this] { OnPersonButtonRelease(); });
    OnRelease("buy_joyalbean", [this] { OnBuyJoyalBeanButtonRelease(); });
    // The picture is a sprite, so its kind must be named: with the default, Button, the search
    // would not find it and the tap would be lost.
    OnRelease<engine::Sprite>("joyalbean", [this] { OnBuyJoyalBeanButtonRelease(); });
    OnRelease("setting", [this] { OnSettingButtonRelease(); });
    OnRelease("help", [this] { OnHelpButtonRelease(); });
    // Acts on press, while the other buttons wait for the release.
    if (engine::Node* hall = m_layout.Find<engine::Button>("hall_btn")) hall->Taps().press = OpenDaTing;
}

void CommonView::InitViewInfo() {
    // Leaves m_beans null, which UpdateJoyalBean checks before it touches the label.
    if (!m_layout) return;
    Show("select_game_title", m_sceneTag == kSelectGameSceneTag);
    Show("select_scene_title", m_sceneTag == kSelectRoomSceneTag);

    m_beans = m_layout.Root()->AddNew<engine::BitmapLabel>("", "fonts/BottomBarNumsFont.fnt");
    // Held at its left edge, the number grows to the right as it gains digits, and the buy button
    // can follow its end.
    m_beans->PlaceAt(kBeansPosition, engine::kMiddleLeft);
    m_beans->SetZ(kBeansZ);
    m_beans->Taps().release = [this] { OnBuyJoyalBeanButtonRelease(); };
    UpdateJoyalBean();

    Show<engine::Button>("hall_btn", !shell::Settings().getLanchFromHall());
    const int gender = shell::Settings().getPlayerOnlineGender(shell::kOwnSeat);
    // A gender that is neither 0 nor 1 hides both pictures.
    Show("default_man", gender == kMan);
    Show("default_woman", gender == kWoman);
}

void CommonView::UpdateJoyalBean() {
    if (!m_beans) return;
    m_beans->SetText(std::to_string(shell::Settings().getPlayerOnlineMoney(shell::kOwnSeat)));
    // The sum is cut to a whole number before the gap is added: with X at 162 and a text 90.5
    // wide, 252.5 becomes 252 and the button goes to 260. The text must be set first, as the width
    // depends on it.
    const int buyButtonX = static_cast<int>(m_beans->X() + m_beans->Width()) + kBuyButtonGap;
    if (engine::Node* buy = m_layout.Find<engine::Button>("buy_joyalbean")) buy->SetPosition({buyButtonX, kBuyButtonY});
    // The scene gets the position even if the layout has no such button.
    m_scene.setBuyButtonX(buyButtonX);
}

void CommonView::OnPersonButtonRelease() {
    PlayClickSound();
    m_scene.OnPlayerInfoEvent(shell::kOwnSeat);
}

void CommonView::OnBuyJoyalBeanButtonRelease() {
    PlayClickSound();
    m_scene.OnBuyPropsEvent();
}

void CommonView::OnSettingButtonRelease() {
    PlayClickSound();
    m_scene.OnSettingClickEvent();
}

void CommonView::OnHelpButtonRelease() {
    PlayClickSound();
    m_scene.OnHelpEvent();
}

void CommonView::OpenDaTing() {
    PlayClickSound();
    host::OpenGameHall();
}

void CommonView::OnBackButtonRelease() {
    PlayClickSound();
    switch (m_sceneTag) {
        case kSelectGameSceneTag: return LeaveGameSelection();
        case kSelectRoomSceneTag: return SlideBackTo(SelectGameScene::create());
        case kLoginSceneTag: return shell::LogOutAndQuit();
        // The hub is asked to leave the game before the screen changes.
        case kPlayGameSceneTag: shell::Logic().RequestExitGame(); return SlideBackTo(SelectRoomScene::create());
        default: return;
    }
}

void CommonView::LeaveGameSelection() {
    // Nothing is left yet: only the first answer to this box, handed to OnMessageBoxEvent, logs
    // out and quits. Without the hall the player is logged out at once and slides to the login
    // screen.
    if (IsOpenFromHall()) return VADMessageBox::Show(MessageType::OkCancel, kBoxBackToHall, " 您确定要退回到大厅吗? ");
    shell::Logic().LoginOut();
    SlideBackTo(LoginScene::create());
}

bool CommonView::IsOpenFromHall() {
    return host::IsStartedFromHall();
}

void CommonView::OnMessageBoxEvent(int boxId, BoxAnswer answer) {
    // Other boxes and other answers pass without effect, so a scene may hand on whatever answer it
    // gets.
    if (boxId == kBoxBackToHall && answer == BoxAnswer::First) shell::LogOutAndQuit();
}

bool CommonView::OnBackKey() {
    OnBackButtonRelease();
    // True for each scene tag, even one for which back does nothing but click.
    return true;
}

bool CommonView::OnMenuKey() {
    OnSettingButtonRelease();
    return true;
}
