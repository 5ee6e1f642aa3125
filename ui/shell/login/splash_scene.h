// The first screen: it has the host play the intro video and gives way to the login a second later.
#pragma once

#include "platform/engine/nodes/scene.h"

class SplashScene : public engine::Scene {
public:
    static SplashScene* create() { return engine::Create<SplashScene>(); }
    bool init();
};
