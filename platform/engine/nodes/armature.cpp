#include "platform/engine/nodes/armature.h"

#include <algorithm>

#include "platform/engine/actions/actions.h"

namespace engine {
namespace {

using BoneKey = ArmatureData::Key;

// The keys are not empty and in order of time.
void PoseBone(Sprite& bone, const std::vector<BoneKey>& keys, float seconds) {
    const auto next = std::ranges::upper_bound(keys, seconds, {}, &BoneKey::seconds);
    const BoneKey& from = next == keys.begin() ? *next : *std::prev(next);
    const BoneKey& to = next == keys.end() ? from : *next;
    const float fraction = to.seconds > from.seconds ? (seconds - from.seconds) / (to.seconds - from.seconds) : 0;
    bone.SetPosition(from.position + (to.position - from.position) * fraction);
    bone.SetScale(std::lerp(from.scale, to.scale, fraction));
    bone.SetRotation(std::lerp(from.rotation, to.rotation, fraction));
    bone.SetOpacity(static_cast<int>(std::lround(std::lerp(from.opacity, to.opacity, fraction))));
}

}  // namespace

Armature* Armature::FromLibrary(const std::string& name) {
    auto data = ArmatureLibrary::Shared().Find(name);
    return data ? Make<Armature>(std::move(data)) : nullptr;
}

Armature::Armature(std::shared_ptr<const ArmatureData> data) : m_data(std::move(data)) {
    for (const ArmatureData::Bone& bone : m_data->bones) {
        Node* parent = bone.parent ? static_cast<Node*>(m_bones[*bone.parent]) : this;
        auto* sprite = parent->AddNew<Sprite>(bone.frame.Get());
        sprite->SetName(bone.name);
        sprite->SetAnchor(bone.anchor);
        sprite->SetCascadeOpacity(true);
        m_bones.emplace_back(sprite);
    }
}

void Armature::Play(int movementIndex) {
    constexpr int kMovementTag = 1;
    if (movementIndex < 0 || movementIndex >= std::ssize(m_data->movements)) return;
    const ArmatureData::Movement& movement = m_data->movements[static_cast<std::size_t>(movementIndex)];
    const auto report = [this, &movement](MovementEvent event) {
        return Call([this, &movement, event] {
            if (const Handler handler = m_onEvent) handler(event, movement.name);
        });
    };
    const auto pose = [this, &movement](Node&) {
        return [this, &movement](float fraction) { Pose(movement, fraction * movement.seconds); };
    };
    StopAction(kMovementTag);
    Pose(movement, 0);
    Run(Sequence(report(MovementEvent::Start), Tween(movement.seconds, pose), report(MovementEvent::Complete)),
        kMovementTag);
}

void Armature::Pose(const ArmatureData::Movement& movement, float seconds) {
    for (std::size_t bone = 0; bone < m_bones.size(); ++bone) {
        if (const auto& keys = movement.keysByBone[bone]; !keys.empty()) PoseBone(*m_bones[bone], keys, seconds);
    }
}

}  // namespace engine
