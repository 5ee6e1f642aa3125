/*
 * Copies the director's design size once, when the scene is made.
 */
#include "platform/engine/nodes/scene.h"

#include "platform/engine/app/director.h"

namespace engine {

Scene::Scene() {
    SetSize(Director::Shared().DesignSize());
}

}  // namespace engine
