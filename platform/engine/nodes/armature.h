// A figure of sprites (bones) moved by key frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/nodes/sprite.h"
#include "platform/engine/resources/armature_library.h"

namespace engine {

enum class MovementEvent { Start = 0, Complete = 1 };

class Armature : public Node {
public:
    using Handler = std::function<void(MovementEvent event, const std::string& movementName)>;

    // Null unless the ArmatureLibrary holds an armature of that name.
    static Armature* FromLibrary(const std::string& name);
    explicit Armature(std::shared_ptr<const ArmatureData> data);

    // Plays a movement once. It starts in the next frame, so the handler may be set after this call.
    void Play(int movementIndex);
    void SetMovementHandler(Handler handler) { m_onEvent = std::move(handler); }

private:
    void Pose(const ArmatureData::Movement& movement, float seconds);

    std::shared_ptr<const ArmatureData> m_data;
    std::vector<Ref<Sprite>> m_bones;
    Handler m_onEvent;
};

}  // namespace engine
