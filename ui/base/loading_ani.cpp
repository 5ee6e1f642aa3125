/*
 * Puts a spinner layer on the running scene and keeps a plain pointer to it for Hiden. The layer
 * loads its sheet on entering, unloads it on leaving, and clears the pointer itself if its scene
 * goes first.
 */
#include "ui/base/loading_ani.h"

#include "platform/engine/engine.h"
#include "ui/base/screen_ids.h"
#include "ui/base/style.h"

namespace {

constexpr const char* kSheet = "LodingAniImages.plist";
constexpr int kFrameCount = 8;
constexpr int kFrameNumberDigits = 2;
constexpr float kSecondsPerFrame = 0.1F;

}  // namespace

void LoadingAni::Show(bool canTouch) {
    engine::Scene* scene = engine::Director::Shared().RunningScene();
    if (!scene || scene->ChildByTag(kTag)) return;
    m_pAnilayer = scene->AddNew<LoadingAniLayer>(canTouch);
}

void LoadingAni::Hiden() {
    // The pointer is emptied before the removal, which can lead to OnExit and the destructor, and
    // both of them read it.
    if (m_pAnilayer) std::exchange(m_pAnilayer, nullptr)->RemoveFromParent();
}

LoadingAni::LoadingAniLayer::LoadingAniLayer(bool canTouch) : ColorLayer(engine::kBlack, canTouch ? 0 : kDimOpacity) {
    SetTag(kTag);
    SetKeysEnabled(!canTouch);
    if (!canTouch) TakeTouches(kModalTouchPriority, engine::Swallow::Yes);
}

LoadingAni::LoadingAniLayer::~LoadingAniLayer() {
    // Compared first, because a newer spinner in another scene may hold the pointer by now.
    if (m_pAnilayer == this) m_pAnilayer = nullptr;
}

void LoadingAni::LoadingAniLayer::OnEnter() {
    auto& pictures = engine::Pictures::Shared();
    pictures.LoadSheet(kSheet);
    auto frames = pictures.NumberedFrames("loadingAni", 1, kFrameCount, ".png", kFrameNumberDigits);
    auto* spinner = AddNew<engine::Sprite>();
    spinner->SetPosition(GetSize().Center());
    // Eight frames of 0.1 seconds make one turn last 0.8 seconds.
    spinner->Run(engine::RepeatForever(engine::Animate(std::move(frames), kSecondsPerFrame)));
}

void LoadingAni::LoadingAniLayer::OnExit() {
    engine::Pictures::Shared().UnloadSheet(kSheet);
    if (m_pAnilayer == this) m_pAnilayer = nullptr;
}
