/*
 * Runs the per-frame work and puts scenes on and off the stage. A request for a scene is only
 * stored; Tick carries it out after the callbacks of the frame have returned, either at once or as
 * a slide over several frames. During a slide both scenes are held in m_slide, while an empty
 * scene stands in as the running one and input is suspended. Scenes that leave are kept until the
 * deferred releases at the end of the frame.
 */
#include "platform/engine/app/director.h"

#include <limits>

#include "platform/engine/actions/action_runner.h"
#include "platform/engine/core/notification_center.h"
#include "platform/engine/core/stage_revision.h"
#include "platform/engine/input/keys.h"
#include "platform/engine/input/touch.h"
#include "platform/engine/net/http_client.h"
#include "platform/engine/resources/armature_library.h"
#include "platform/engine/resources/bad_resource.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

void SuspendInput(bool suspended) {
    TouchDispatcher::Shared().SetSuspended(suspended);
    KeyDispatcher::Shared().SetSuspended(suspended);
}

}  // namespace

Director& Director::Shared() {
    static auto* director = new Director;
    return *director;
}

void Director::SlideToScene(Scene* scene, SlideFrom side, float seconds) {
    if (!scene) return;
    // The dropped request may hold the last reference to its scene, which the caller could still
    // be using in this frame.
    if (m_pendingChange) KeepUntilFrameEnd(m_pendingChange->incoming);
    m_pendingChange = SceneChange{scene, side, seconds};
}

void Director::Tick(double seconds) {
    if (m_loopRunning) {
        HttpClient::Shared().DeliverResponses();
        ActionRunner::Shared().Tick(seconds);
        Scheduler::Shared().Tick(seconds);
        // Comes before ChangeScene, so that a slide begun in this frame does not lose this frame's
        // seconds.
        if (m_slide) AdvanceSlide(seconds);
        if (m_pendingChange) ChangeScene();
    }
    ReleaseFrameObjects();
}

void Director::Draw(Painter& painter) const {
    if (m_slide) {
        m_slide->outgoing->Draw(painter);
        m_slide->change.incoming->Draw(painter);
    }
    if (m_runningScene) m_runningScene->Draw(painter);
}

double Director::IdleSeconds() const {
    constexpr double kForEver = std::numeric_limits<double>::infinity();
    if (!m_loopRunning) return kForEver;
    if (m_pendingChange || m_slide || ActionRunner::Shared().IsAnimating()) return 0;
    return Scheduler::Shared().SecondsUntilNextTimer().value_or(kForEver);
}

void Director::ClearStage() {
    NoteStageChange();
    if (const auto slide = std::exchange(m_slide, std::nullopt)) {
        Retire(slide->outgoing);
        // The incoming scene was entered when the slide began, so it has to exit too. A pending
        // one was never entered and is just dropped.
        Retire(slide->change.incoming);
    }
    Retire(m_runningScene);
    m_runningScene = nullptr;
    m_pendingChange.reset();
    SuspendInput(false);
    ReleaseFrameObjects();
}

void Director::Reset() {
    // Comes first, so that scenes can still reach the dispatchers, timers and resources while they
    // exit.
    ClearStage();
    HttpClient::Shared().CancelAll();
    Scheduler::Shared().Clear();
    NotificationCenter::Shared().Clear();
    TouchDispatcher::Shared().Clear();
    KeyDispatcher::Shared().Clear();
    ReleaseFrameObjects();
    ArmatureLibrary::Shared().Clear();
    Pictures::Shared().Clear();
    ForgetBadResources();
    *this = Director();
}

void Director::Retire(Scene* scene) {
    if (!scene) return;
    KeepUntilFrameEnd(scene);
    // Exit comes before the cancelling, so actions and timers that it starts are cancelled as
    // well.
    scene->Exit();
    scene->CancelActionsAndTimers();
}

void Director::ChangeScene() {
    // Taken out first: a scene asked for during Enter or Exit below is stored afresh and waits for
    // the next Tick.
    const SceneChange change = *std::exchange(m_pendingChange, std::nullopt);
    NoteStageChange();
    // A slide under way is cut short, which makes its incoming scene the running one before the
    // comparison below.
    if (m_slide) FinishSlide();
    if (change.incoming.Get() == m_runningScene.Get()) return;
    if (!m_runningScene || change.seconds <= 0) {
        Retire(m_runningScene);
        m_runningScene = change.incoming;
        change.incoming->Enter();
        change.incoming->FinishTransition();
        return;
    }
    SuspendInput(true);
    m_slide = Slide{change, m_runningScene};
    m_runningScene = Make<Scene>();
    m_runningScene->Enter();
    change.incoming->Enter();
    // Moves the incoming scene to its starting edge before anything is drawn.
    AdvanceSlide(0);
}

void Director::AdvanceSlide(double seconds) {
    m_slide->elapsed += seconds;
    const SceneChange& change = m_slide->change;
    if (m_slide->elapsed >= change.seconds - kTimeTolerance) return FinishSlide();
    const float start = change.side == SlideFrom::Right ? m_designSize.width : -m_designSize.width;
    // One rounded distance moves both scenes, so no gap opens between them. At width 1024, halfway
    // through a slide from the right, the incoming scene is at 512 and the outgoing one at -512.
    const float travelled = std::round(start * static_cast<float>(m_slide->elapsed / change.seconds));
    change.incoming->SetX(start - travelled);
    m_slide->outgoing->SetX(-travelled);
}

void Director::FinishSlide() {
    const Slide slide = *std::exchange(m_slide, std::nullopt);
    NoteStageChange();
    slide.outgoing->SetX(0);
    slide.change.incoming->SetX(0);
    Retire(slide.outgoing);
    Retire(m_runningScene);
    m_runningScene = slide.change.incoming;
    SuspendInput(false);
    m_runningScene->FinishTransition();
}

}  // namespace engine
