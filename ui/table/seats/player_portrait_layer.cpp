/*
 * Places one portrait per seat and answers table events by showing or hiding the other players,
 * redrawing figures, and starting or stopping clocks. OnEnter fills m_portraits and the other
 * methods here use its pointers directly, so it must run before an event arrives. Drawing and
 * timing themselves belong to RolePortraitSprite, where a redraw with false also ends the seat's
 * clock.
 */
#include "ui/table/seats/player_portrait_layer.h"

#include "ui/table/seats/role_portrait_sprite.h"
#include "ui/table/table_tags.h"

namespace {

constexpr float kPortraitSide = 118;

// The array is indexed by view seat, and index 0 is the one that Others() leaves out. In a window
// of 800 by 480 the side seats get y = 260, the right one x = 682, and the remaining one (341,
// 362).
engine::Point PortraitPosition(ViewChair view, engine::Size window) {
    const float sideY = window.height / 2 + 20;
    const engine::Point positions[] = {{10, 0},
                                       {window.width - kPortraitSide, sideY},
                                       {(window.width - kPortraitSide) / 2, window.height - kPortraitSide},
                                       {24, sideY}};
    return positions[view];
}

}  // namespace

PlayerPortraitLayer* PlayerPortraitLayer::Create(BaseScene* scene, int sceneTag) {
    auto* layer = engine::Create<PlayerPortraitLayer>(scene, sceneTag);
    if (layer) layer->SetTag(table_tag::kPortraitsLayer);
    return layer;
}

void PlayerPortraitLayer::OnEnter() {
    for (const ViewChair view : kAllSeats) {
        auto* portrait = RolePortraitSprite::createWithSize({kPortraitSide, kPortraitSide});
        // The seat must be set before the first draw, which looks up gender and landlord by it.
        portrait->SetSeat(view, m_scene);
        portrait->updatePortrait(false);
        portrait->SetPosition(PortraitPosition(view, m_winSize));
        AddChild(portrait);
        m_portraits[view] = portrait;
    }
    ShowOthers(false);
}

void PlayerPortraitLayer::startTiming(ViewChair view, ENM_CLOCK_EVENTID /*event*/, bool show, int seconds,
                                      int countdownStart, ITTimeKeeperEvent* listener, bool /*flag*/) {
    if (!IsSeat(view)) return;
    m_portraits[view]->triggerTiming(static_cast<unsigned>(seconds), static_cast<unsigned>(countdownStart), listener,
                                     show);
    for (const ViewChair other : kAllSeats) {
        if (other != view) m_portraits[other]->endTiming();
    }
}

int PlayerPortraitLayer::GetClockTime(ViewChair view) const {
    return IsSeat(view) ? m_portraits[view]->GetClockTime() : 0;
}

void PlayerPortraitLayer::ShowOthers(bool show) {
    for (auto* portrait : Others()) portrait->SetVisible(show);
}

void PlayerPortraitLayer::UpdateAll(bool landlordKnown) {
    for (auto* portrait : m_portraits) portrait->updatePortrait(landlordKnown);
}

// Hiding alone would leave the landlord look and the clocks as they were. The redraw resets both,
// also on the local portrait, which stays visible.
void PlayerPortraitLayer::EmptyTheTable() {
    ShowOthers(false);
    UpdateAll(false);
}

void PlayerPortraitLayer::OnLayerEvent(LayerEvent event, unsigned /*parameter*/) {
    switch (event) {
        case LayerEvent::LeaveRequested:
            for (auto* portrait : m_portraits) portrait->disablePortraitSwitchAnimation();
            break;
        // The local clock is left running here, unlike in the cases below that redraw with false.
        case LayerEvent::BalanceOver:
            for (auto* portrait : Others()) portrait->endTiming();
            break;
        case LayerEvent::StartPressed:
        case LayerEvent::MatchRestarted:
        case LayerEvent::PlayerLeftBetweenHands:
        case LayerEvent::WaitTimedOut: EmptyTheTable(); break;
        case LayerEvent::ContinuePressed: UpdateAll(false); break;
        case LayerEvent::MatchFailed: ShowOthers(false); break;
        default: break;
    }
}

// The redraw compares each seat with landlordChair in the status, so that field must already hold
// the new landlord.
void PlayerPortraitLayer::OnDizhuDefined() {
    UpdateAll(true);
}

void PlayerPortraitLayer::OnGameStart() {
    ShowOthers(true);
}

void PlayerPortraitLayer::OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) {
    // With reason 0 the other players stay on show after the hand.
    if (notice && notice->reason != 0) EmptyTheTable();
}

void PlayerPortraitLayer::OnUserEnter(Chair chair) {
    const ViewChair view = m_seats->ViewOf(chair);
    if (!IsSeat(view) || view == kLocalView) return;
    m_portraits[view]->SetVisible(true);
    m_portraits[view]->updatePortrait(false);
}

void PlayerPortraitLayer::OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* /*message*/) {
    EmptyTheTable();
}

void PlayerPortraitLayer::OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) {
    // A snapshot from before Doubling changes nothing here; from that phase on the landlord counts
    // as known.
    if (!snapshot || snapshot->status.phase < GamePhase::Doubling) return;
    ShowOthers(true);
    UpdateAll(true);
}
