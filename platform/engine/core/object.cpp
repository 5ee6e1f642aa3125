#include "platform/engine/core/object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: at exit the objects' destructors could reach services that are already gone.
std::vector<Ref<Object>>& FrameObjects() {
    static auto* objects = new std::vector<Ref<Object>>;
    return *objects;
}

}  // namespace

void Object::Release() {
    if (--m_refCount == 0) delete this;
}

void KeepUntilFrameEnd(Object* object) {
    FrameObjects().emplace_back(object);
}

void ReleaseFrameObjects() {
    // A destructor may hand over further objects, so each one leaves the list before it is released.
    auto& objects = FrameObjects();
    while (!objects.empty()) {
        const Ref<Object> last = std::move(objects.back());
        objects.pop_back();
    }
}

}  // namespace engine
