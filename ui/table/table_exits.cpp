/*
 * Leaves the table by making the room selection or login scene and sliding it in from the left
 * within 0.2 seconds.
 */
#include "ui/table/table_exits.h"

#include "platform/engine/app/director.h"
#include "ui/base/base_scene.h"
#include "ui/base/scene_changes.h"

namespace {

void SlideTo(BaseScene* scene) {
    constexpr float kSeconds = 0.2F;
    engine::Director::Shared().SlideToScene(scene, engine::SlideFrom::Left, kSeconds);
}

}  // namespace

void GoToRoomSelection() {
    SlideTo(CreateSelectRoomScene());
}

void GoToLogin() {
    SlideTo(CreateLoginScene());
}
