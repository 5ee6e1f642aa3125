/*
 * Ties a scene's time on stage to the event bus and the picture caches. Entering drops unused
 * frames, loads the scene's sheets and then subscribes; leaving unloads and unsubscribes. Unused
 * images are swept a moment after the transition has finished.
 */
#include "ui/base/base_scene.h"

#include <iterator>

#include "game/hub/net_manager.h"
#include "game/hub/screens/notifications.h"
#include "platform/engine/engine.h"

namespace {

constexpr float kTextureSweepDelay = 0.5F;

template <class... Interfaces>
struct Subscriptions {
    static void Register(CEvtProcesser& bus, BaseScene* scene) { (bus.RegEvtProcesser<Interfaces>(scene), ...); }
    // In the reverse order of registration.
    static void Unregister(CEvtProcesser& bus, BaseScene* scene) {
        using Step = void (*)(CEvtProcesser&, BaseScene*);
        // A comma fold runs left to right, so the calls are put in a table that can be walked
        // backwards: IEvtSitDown goes first and IEvtLogin last.
        constexpr Step kSteps[] = {
            [](CEvtProcesser& from, BaseScene* listener) { from.UnregEvtProcesser<Interfaces>(listener); }...};
        for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) (*step)(bus, scene);
    }
};

using SceneSubscriptions =
    Subscriptions<IEvtLogin, IEvtJumpScene, IEvtRoom, IEvtGameProcess, IEvtUserMgr, IEvtDeal, IEvtMingPai, IEvtCall,
                  IEvtRob, IEvtRise, IEvtGiveCard, IEvtBalance, IEvtLastHandTask, IEvtSitDown>;

CEvtProcesser& Bus() {
    return *VADNetManager::sharedNetManager()->GetEvtProcesser();
}

}  // namespace

BaseScene* BaseScene::Running() {
    // The cast turns a running scene of another type into null.
    return dynamic_cast<BaseScene*>(engine::Director::Shared().RunningScene());
}

BaseScene::~BaseScene() {
    // A newer scene may have taken the slot in its own init, and the end of the older one must not
    // clear it.
    if (m_pCurrentScene == this) m_pCurrentScene = nullptr;
}

bool BaseScene::init() {
    // Set at init and not on entering, so until the scene runs this can differ from what Running()
    // gives.
    m_pCurrentScene = this;
    return true;
}

engine::WidgetLayer* BaseScene::getUILayer() {
    if (!m_uiLayer) m_uiLayer = AddNew<engine::WidgetLayer>();
    return m_uiLayer;
}

void BaseScene::OnEnter() {
    // This comes before the hook below, so that the sweep cannot take frames that the scene is
    // about to load.
    engine::Pictures::Shared().DropUnusedFrames();
    onAddSpriteFrames();
    SceneSubscriptions::Register(Bus(), this);

    auto& notifications = engine::NotificationCenter::Shared();
    notifications.Observe(this, kBuyPropsSuccessNotification,
                          [this](engine::Object* payload) { onBuyPropsSuccessNotification(payload); });
    notifications.Observe(this, kBuyPropsFailedNotification,
                          [this](engine::Object* payload) { onBuyPropsFailureNotification(payload); });
}

void BaseScene::OnTransitionFinished() {
    ScheduleOnce("removeUnusedTexture", kTextureSweepDelay, [] { removeUnusedTexture(); });
}

void BaseScene::OnExit() {
    onRemoveSpriteFrames();
    SceneSubscriptions::Unregister(Bus(), this);
    engine::NotificationCenter::Shared().Remove(this, kBuyPropsSuccessNotification);
    engine::NotificationCenter::Shared().Remove(this, kBuyPropsFailedNotification);
}

void BaseScene::removeUnusedTexture() {
    engine::Pictures::Shared().DropUnusedImages();
}
