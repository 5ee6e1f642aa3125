// Where the player was last placed, kept across runs in "lastestate.xml".
#pragma once

#include <array>
#include <cstdint>

#include "hall/runtime/text/xml_parser.h"

namespace LxGame {

class LastGameState {
public:
    enum Field { kSceneId, kServerId, kSceneRoomId, kRealRoomId, kFieldCount };

    // From the save directory, else from the package's template.
    void Load();
    // Does nothing unless `Load` found a document and there is a save directory.
    void Save() const;
    void Close() { m_document.reset(); }

    int16_t Get(Field field) const { return m_values[field]; }
    void Set(Field field, int16_t value);

private:
    bool EnterRoot();

    std::array<int16_t, kFieldCount> m_values{0, -1, -1, -1};
    XmlParserPtr m_document;
};

}  // namespace LxGame
