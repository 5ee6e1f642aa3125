// The armatures that have been loaded (docs/resources.md), by name.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/resources/frame.h"

namespace engine {

struct ArmatureData {
    struct Bone {
        std::string name;
        std::optional<std::size_t> parent;  // An earlier bone.
        Ref<Frame> frame;
        Point anchor;
    };
    struct Key {
        float seconds = 0;
        Point position;
        float scale = 1;
        float rotation = 0;
        float opacity = kOpaque;
    };
    struct Movement {
        std::string name;
        float seconds = 0;
        std::vector<std::vector<Key>> keysByBone;
    };

    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

class ArmatureLibrary {
public:
    static ArmatureLibrary& Shared();

    // Returns at once and loads during a later frame. `done` is called then, also when the file is missing or
    // damaged, unless Clear comes first.
    void LoadAsync(const std::string& fileName, std::function<void()> done);
    std::shared_ptr<const ArmatureData> Find(const std::string& name) const;
    // Forgets the armatures and the loads under way. Figures on stage keep their data.
    void Clear();

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_armatures;
    unsigned m_loadCount = 0;
};

}  // namespace engine
