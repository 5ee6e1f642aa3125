#include "hall/core/config/last_state.h"

#include "hall/api/system_api.h"
#include "hall/core/config/config_files.h"
#include "hall/core/config/xml_reading.h"
#include "platform/log/log.h"

namespace LxGame {
namespace {

constexpr std::array<const char*, LastGameState::kFieldCount> kElementNames{"SceneID", "SceneSvrID", "SceneRoomID",
                                                                            "RealRoomID"};
constexpr std::size_t kMaxNumberLength = 31;

}  // namespace

void LastGameState::Load() {
    m_document = OpenStoredXml(kLastStateFile);
    if (!m_document) m_document = OpenAssetXml(kLastStateAsset);
    // `Set` moves an element to the end, so each one is looked for from the top.
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        if (EnterRoot() && m_document->FindElem(kElementNames[field])) {
            m_values[field] = static_cast<int16_t>(LeadingInt(ElemText(*m_document, kMaxNumberLength)));
        }
    }
}

void LastGameState::Save() const {
    if (!m_document || !HasSaveDirectory()) return;
    const std::string path = SaveFilePath(kLastStateFile);
    if (!m_document->Save(path.c_str())) {
        platform::LogError("LastGameState", "the last game state could not be saved in " + path);
    }
}

void LastGameState::Set(Field field, int16_t value) {
    m_values[field] = value;
    if (!EnterRoot()) return;
    if (m_document->FindElem(kElementNames[field])) m_document->RemoveElem();
    m_document->AddElem(kElementNames[field], value);
}

bool LastGameState::EnterRoot() {
    if (!m_document) return false;
    m_document->ResetPos();
    return EnterElem(*m_document, "laststateinfo");
}

}  // namespace LxGame
