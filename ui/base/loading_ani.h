// The spinner over the running scene while a request is under way.
#pragma once

#include "platform/engine/nodes/layer.h"

class LoadingAni {
public:
    static constexpr int kTag = 11111;

    // Unless touches may pass, it dims the scene and holds back the keys too. A second call changes nothing.
    static void Show(bool canTouch);
    static void Hiden();

    class LoadingAniLayer : public engine::ColorLayer {
    public:
        explicit LoadingAniLayer(bool canTouch);
        ~LoadingAniLayer() override;

        bool OnBackKey() override { return true; }
        bool OnMenuKey() override { return true; }

    protected:
        void OnEnter() override;
        void OnExit() override;
    };

private:
    static inline LoadingAniLayer* m_pAnilayer = nullptr;
};
