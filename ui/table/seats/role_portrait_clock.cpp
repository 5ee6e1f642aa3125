// The portrait's turn clock: a ring that fills in a hundred steps, and a countdown over the last seconds.
#include "platform/engine/engine.h"
#include "ui/table/play_game_scene.h"
#include "ui/table/seats/role_portrait_sprite.h"
#include "ui/table/vibration.h"

using namespace engine;

namespace {

constexpr const char* kStepTimer = "step";
constexpr int kSteps = 100;
// A full turn of 360 degrees over 100 steps, negative to follow the counter-clockwise ring: 25
// percent puts the spark at -90.
constexpr float kDegreesPerStep = -3.6F;
constexpr float kSparkInset = 15;
constexpr int kAlertSecondsLeft = 6;

// The growth takes 0.5 s and the wait and fade 0.2 + 0.3 s, so both end together with the digit
// faded out.
Action Pulse() {
    return Spawn(ScaleBy(0.5F, 1.3F), Sequence(Delay(0.2F), FadeOut(0.3F)));
}

Sprite* MakeDigit(int digit) {
    return Make<Sprite>("timer_" + std::to_string(digit) + ".png");
}

}  // namespace

void RolePortraitSprite::triggerTiming(unsigned seconds, unsigned /*countdownStart*/, ITTimeKeeperEvent* listener,
                                       bool show) {
    if (seconds == 0) return endTiming();
    m_listener = listener;
    m_seconds = seconds;
    if (!show) return endTiming();
    // An existing ring marks a running clock. A repeated call therefore neither restarts the ring
    // nor schedules a second timer.
    if (m_ring) return;

    AddRing();
    ScheduleRepeating(kStepTimer, SecondsPerStep(), [this] { step(); });
}

void RolePortraitSprite::endTiming() {
    // Read before the ring is discarded. A clock stopped before its ring is full ends without
    // OnTimeOut.
    const bool ranOut = m_ring && m_ring->Percent() >= Progress::kFull;
    ITTimeKeeperEvent* listener = std::exchange(m_listener, nullptr);
    Unschedule(kStepTimer);
    Discard(m_ring);
    Discard(m_sparkHolder);
    timeCountAnimationEnd();
    // Last, because the listener may start this seat's next clock.
    if (ranOut && listener) listener->OnTimeOut(m_view);
}

int RolePortraitSprite::GetClockTime() const {
    // The product is formed in 64 bits so that it cannot overflow, and the division rounds down:
    // 15 seconds at 50 percent give 750 / 100 = 7.
    return m_ring ? static_cast<int>(int64_t{m_seconds} * static_cast<int>(m_ring->Percent()) / kSteps) : 0;
}

float RolePortraitSprite::SecondsPerStep() const {
    return static_cast<float>(m_seconds) / kSteps;
}

void RolePortraitSprite::AddRing() {
    Pictures::Shared().LoadSheet(kSheet);
    m_ring = Make<Progress>("role_timer.png", ProgressShape::CounterClockwise);
    m_ring->SetPosition(FrameCenter());
    AddChild(m_ring, kRingZ);

    m_sparkHolder = Make<Node>();
    m_sparkHolder->SetSize(m_ring->GetSize());
    m_sparkHolder->PlaceAt(FrameCenter(), kCenter);
    AddChild(m_sparkHolder, kOverRingZ);

    const Rect holder = m_sparkHolder->BoundingBox();
    auto* spark = m_sparkHolder->AddNew<Sprite>("role_timer_pro_tip.png");
    spark->SetPosition({holder.x - kSparkInset, holder.Center().y - kSparkInset});
}

void RolePortraitSprite::step() {
    // The timeout comes on the tick after the one that filled the ring, so the full ring shows for
    // one step, 0.2 s on a clock of 20 seconds.
    if (m_ring->Percent() >= Progress::kFull) return endTiming();

    const auto secondsLeft = [this] { return static_cast<int>(m_seconds) - GetClockTime(); };
    const int before = secondsLeft();
    m_ring->SetPercent(m_ring->Percent() + 1);
    m_sparkHolder->StopAllActions();
    m_sparkHolder->Run(RotateTo(SecondsPerStep(), kDegreesPerStep * m_ring->Percent()));

    const int left = secondsLeft();
    // Several steps can fall within one whole second, so both tests look for a change. With 20
    // seconds, 70 percent takes the count from 7 to 6 and alerts, and 75 percent takes it to 5 and
    // shows the first digit. A clock that starts at 6 seconds or less gives no alert, because
    // before does not exceed 6.
    if (left != before && left > 0 && left < kAlertSecondsLeft) ShowCountdown(left);
    if (before > kAlertSecondsLeft && left <= kAlertSecondsLeft) Alert();
}

// The player's own clock runs only on his turns. Whatever he opened during one gives way with its last seconds.
void RolePortraitSprite::Alert() {
    if (!m_listener) return;
    VibrateIfEnabled();
    if (auto* table = dynamic_cast<PlayGameScene*>(m_scene); table && m_view == kLocalView) table->MakeWayForTheTurn();
    m_listener->OnTimeAlert(m_view);
}

void RolePortraitSprite::ShowCountdown(int secondsLeft) {
    // The previous pair goes first, so that two numbers do not overlap. The tens digit is fixed at
    // 0, so secondsLeft must be a single digit; step() passes 1 to 5.
    timeCountAnimationEnd();
    Pictures::Shared().LoadSheet(kSheet);
    m_tensDigit = MakeDigit(0);
    m_onesDigit = MakeDigit(secondsLeft);
    const Point halfDigit(m_tensDigit->Width() / 2, 0);
    m_tensDigit->SetPosition(FrameCenter() - halfDigit);
    m_onesDigit->SetPosition(FrameCenter() + halfDigit);
    AddChild(m_tensDigit, kOverRingZ);
    AddChild(m_onesDigit, kOverRingZ);
    m_tensDigit->Run(Pulse());
    // Both digits pulse for the same time, so one callback removes the pair.
    m_onesDigit->Run(Sequence(Pulse(), Call([this] { timeCountAnimationEnd(); })));
}

void RolePortraitSprite::timeCountAnimationEnd() {
    Discard(m_tensDigit);
    Discard(m_onesDigit);
}
