/*
 * Draws one seat's portrait: a frame, a clickable figure, and a puff of smoke that covers a change
 * of figure. updatePortrait swaps the frame at once and then either draws the figure directly or
 * plays the smoke, which redraws the figure halfway through. SetSeat must come before the first
 * draw, because figure, side and landlord all depend on m_view.
 */
#include "ui/table/seats/role_portrait_sprite.h"

#include "game/hub/net_manager.h"
#include "game/settings/user_default.h"
#include "platform/engine/engine.h"

using namespace engine;

namespace {

constexpr int kFigureTouchPriority = -127;
constexpr int kLastCoveringFrame = 8;  // The puff of smoke hides the figure here.
constexpr int kLastSwitchFrame = 15;
// Frames 1 to 8 take 0.64 s, then the figure is replaced, and frames 9 to 15 take another 0.56 s.
constexpr float kSecondsPerSwitchFrame = 0.08F;

enum class Facing { Left, Right };

// A figure is mirrored where it would otherwise look away from the table.
struct Figure {
    const char* picture;
    Facing facing;
    Point offsetAtLeft;
    Point offsetAtRight;
};

constexpr Figure kMan{"role_default_male.png", Facing::Left, {2, -4}, {0, -4}};
constexpr Figure kWoman{"role_default_female.png", Facing::Left, {2, -4}, {0, -4}};
constexpr Figure kLandlord{"role_landOwner_male.png", Facing::Left, {-3, -4}, {-20, -4}};
constexpr Figure kLandlady{"role_landOwner_female.png", Facing::Right, {-10, -2}, {-2, -2}};
constexpr Figure kFarmer{"role_famer_male.png", Facing::Left, {-2, -2}, {0, -2}};
constexpr Figure kFarmWoman{"role_famer_female.png", Facing::Right, {0, -2}, {0, -2}};

const Figure& FigureFor(bool landlordKnown, bool landlord, bool male) {
    if (!landlordKnown) return male ? kMan : kWoman;
    if (landlord) return male ? kLandlord : kLandlady;
    return male ? kFarmer : kFarmWoman;
}

// A seat that is not listed here gets the right-hand offset and a figure that looks left.
constexpr bool SitsAtLeft(ViewChair view) {
    return view == kLocalView || view == kLeftView;
}

}  // namespace

RolePortraitSprite* RolePortraitSprite::createWithSize(Size size) {
    auto* portrait = Make<RolePortraitSprite>();
    return portrait->initWithSize(size) ? portrait : nullptr;
}

bool RolePortraitSprite::initWithSize(Size size) {
    SetSize(size);
    return InitDataVister(*VADNetManager::sharedNetManager());
}

void RolePortraitSprite::SetSeat(ViewChair view, BaseScene* scene) {
    m_view = view;
    m_scene = scene;
}

void RolePortraitSprite::OnEnter() {
    Pictures::Shared().LoadSheet(kSheet);
}

void RolePortraitSprite::OnExit() {
    Pictures::Shared().UnloadSheet(kSheet);
}

bool RolePortraitSprite::IsLandlord() const {
    // The status stores a table chair while m_view is a view seat, so the chair is converted
    // before the two are compared.
    return m_seats->ViewOf(m_status->landlordChair) == m_view;
}

void RolePortraitSprite::portraitClicked() {
    if (m_scene) m_scene->OnPlayerInfoEvent(m_view);
}

void RolePortraitSprite::updatePortrait(bool landlordKnown) {
    // PlayerPortraitLayer draws the portrait before adding it as a child, so OnEnter has not
    // loaded the sheet by then.
    Pictures::Shared().LoadSheet(kSheet);
    Discard(m_frame);
    m_frame = Make<Sprite>(landlordKnown && IsLandlord() ? "role_landOwner_fame.png" : "role_famer_frame.png");
    m_frame->PlaceAt(GetSize().Center(), kBottomLeft);
    AddChild(m_frame, kFrameZ);
    // PlayerPortraitLayer relies on this to stop the clocks when it empties the table.
    if (!landlordKnown) endTiming();

    // The exchange stores the new state and yields the old one. A second call with the same value
    // thus redraws without smoke, while going from false to true plays it if switching is enabled.
    const bool changed = std::exchange(m_landlordKnown, landlordKnown) != landlordKnown;
    if (changed && m_switchAnimationEnabled) {
        portraitSwitchAnimation();
    } else {
        displayPortrait(landlordKnown);
    }
}

void RolePortraitSprite::displayPortrait(bool landlordKnown) {
    Pictures::Shared().LoadSheet(kSheet);
    const bool male = VADUserDefault::sharedUserDefault()->getPlayerOnlineGender(m_view) != 0;
    const Figure& figure = FigureFor(landlordKnown, IsLandlord(), male);
    const bool atLeft = SitsAtLeft(m_view);

    Discard(m_figureMenu);
    m_figureMenu = Make<Menu>(kFigureTouchPriority);
    m_figure = m_figureMenu->AddNew<Button>(ButtonPictures{}, [this] { portraitClicked(); });
    for (const Look look : {Look::Normal, Look::Pressed}) {
        auto* picture = Make<Sprite>(figure.picture);
        // The figure has to look inwards. kMan looks left, so at a left seat true == true mirrors
        // him; kLandlady looks right, so there true == false leaves her as she is, and at the
        // other seats she is mirrored.
        picture->SetFlippedX(atLeft == (figure.facing == Facing::Left));
        m_figure->SetLook(look, picture);
    }
    // The figure is placed relative to the frame, so updatePortrait must have made m_frame before
    // this runs.
    const Point margin = GetSize().Center() - m_frame->GetSize().Center();
    const Point offset = atLeft ? figure.offsetAtLeft : figure.offsetAtRight;
    m_figure->PlaceAt(m_frame->GetPosition() + margin + offset, kBottomLeft);
    AddChild(m_figureMenu, kFigureZ);
    // A direct redraw during the smoke ends it here, since the new figure is already in place.
    Discard(m_switchSprite);
}

void RolePortraitSprite::disablePortraitSwitchAnimation() {
    m_switchAnimationEnabled = false;
    if (m_switchSprite) portraitSwitchFinishedCallback();
}

void RolePortraitSprite::portraitSwitchAnimation() {
    // The old figure takes no clicks while the smoke covers it.
    if (m_figure) m_figure->SetEnabled(false);
    PlaySwitchFrames(1, kLastCoveringFrame, [this] { portraitSwitchMidCallback(); });
}

void RolePortraitSprite::portraitSwitchMidCallback() {
    // The state is read now and not when the smoke began, so a change in between still ends with
    // the latest figure.
    displayPortrait(m_landlordKnown);
    PlaySwitchFrames(kLastCoveringFrame + 1, kLastSwitchFrame, [this] { portraitSwitchAnimationCompleteCallBack(); });
}

void RolePortraitSprite::portraitSwitchAnimationCompleteCallBack() {
    Discard(m_switchSprite);
    m_figure->SetEnabled(true);
}

void RolePortraitSprite::PlaySwitchFrames(int first, int last, std::function<void()> then) {
    // Both halves of the switch, and a switch that starts during another, come through here, so
    // the earlier sprite goes first.
    Discard(m_switchSprite);
    m_switchSprite = Make<Sprite>();
    m_switchSprite->SetPosition(FrameCenter());
    AddChild(m_switchSprite, kSwitchZ);
    const auto frames = Pictures::Shared().NumberedFrames("role_switch_animation_", first, last);
    m_switchSprite->Run(Sequence(Animate(frames, kSecondsPerSwitchFrame), Call(std::move(then))));
}
