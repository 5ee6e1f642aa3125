// Counts the changes to what the stage shows, so that a frame in which none came need not be drawn at all.
// Whatever a node paints from calls NoteStageChange when it changes. Main thread only, like the nodes.
#pragma once

#include <cstdint>

namespace engine {

namespace detail {
inline std::uint64_t g_stageRevision = 0;
}  // namespace detail

inline void NoteStageChange() {
    ++detail::g_stageRevision;
}

inline std::uint64_t StageRevision() {
    return detail::g_stageRevision;
}

// Sets the member to the value, and answers whether that was a change, which it notes.
template <class T>
bool ChangeShown(T& member, const T& value) {
    if (member == value) return false;
    member = value;
    NoteStageChange();
    return true;
}

}  // namespace engine
