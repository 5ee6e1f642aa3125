/*
 * Reads armatures from JSON and hands them out by name. LoadAsync queues a job with the scheduler;
 * the job fills fresh data through ReadArmature and puts it in the map only if the whole file was
 * accepted. A later file with the same armature name replaces the entry. Find gives shared
 * pointers, so data already handed out outlives both a replacement and Clear.
 */
#include "platform/engine/resources/armature_library.h"

#include <algorithm>

#include "platform/engine/core/scheduler.h"
#include "platform/engine/resources/json_file.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

bool ReadBones(const Json::Value& list, std::vector<ArmatureData::Bone>& bones) {
    for (const Json::Value& entry : list) {
        ArmatureData::Bone bone{.name = entry["name"].asString(),
                                .frame = Pictures::Shared().Find(entry["picture"].asString()),
                                .anchor = ToPoint(entry["anchor"], kCenter)};
        if (entry.isMember("parent")) {
            // Searches only the bones read so far, so a bone that names itself or a later one as
            // parent fails the whole file. A parent's index is therefore below its child's, and
            // one forward pass can place all bones.
            const auto parent = std::ranges::find(bones, entry["parent"].asString(), &ArmatureData::Bone::name);
            if (parent == bones.end()) return false;
            bone.parent = static_cast<std::size_t>(parent - bones.begin());
        }
        bones.push_back(std::move(bone));
    }
    return true;
}

// What a key leaves out stays as in the key before it.
std::vector<ArmatureData::Key> ReadKeys(const Json::Value& list) {
    std::vector<ArmatureData::Key> keys;
    ArmatureData::Key key;
    for (const Json::Value& entry : list) {
        // Time never runs backwards: 0, 0.5, 0.3 become 0, 0.5, 0.5. A missing time reads as 0 and
        // so repeats the time before it.
        key = {.seconds = std::max(key.seconds, entry["time"].asFloat()),
               .position = ToPoint(entry["position"], key.position),
               .scale = entry.get("scale", key.scale).asFloat(),
               .rotation = entry.get("rotation", key.rotation).asFloat(),
               .opacity = entry.get("opacity", key.opacity).asFloat()};
        keys.push_back(key);
    }
    return keys;
}

bool ReadArmature(const Json::Value& root, ArmatureData& data) {
    // Comes first because ReadBones looks up its pictures by name, and they may be in these
    // sheets.
    LoadListedSheets(root);
    data.name = root["name"].asString();
    if (!ReadBones(root["bones"], data.bones)) return false;
    for (const Json::Value& entry : root["movements"]) {
        auto& movement = data.movements.emplace_back();
        movement.name = entry["name"].asString();
        movement.seconds = entry["seconds"].asFloat();
        // One list for each bone, in the order of data.bones, so both share an index. A bone
        // without keys gets an empty list, which keeps the later ones in step.
        for (const auto& bone : data.bones) movement.keysByBone.push_back(ReadKeys(entry["keys"][bone.name]));
    }
    return !data.name.empty() && !data.movements.empty();
}

}  // namespace

ArmatureLibrary& ArmatureLibrary::Shared() {
    static auto* library = new ArmatureLibrary;
    return *library;
}

void ArmatureLibrary::LoadAsync(const std::string& fileName, std::function<void()> done) {
    // The count gives each load a name of its own, and `this` as the owner lets Clear cancel them
    // all together.
    Scheduler::Shared().Once(this, std::to_string(++m_loadCount), 0, [this, fileName, done = std::move(done)] {
        const auto data = std::make_shared<ArmatureData>();
        const auto read = [&](const Json::Value& root) { return ReadArmature(root, *data); };
        if (ReadJsonFile("armature", fileName, read)) m_armatures[data->name] = data;
        if (done) done();
    });
}

std::shared_ptr<const ArmatureData> ArmatureLibrary::Find(const std::string& name) const {
    const auto found = m_armatures.find(name);
    return found == m_armatures.end() ? nullptr : found->second;
}

void ArmatureLibrary::Clear() {
    Scheduler::Shared().CancelAll(this);
    m_armatures.clear();
}

}  // namespace engine
