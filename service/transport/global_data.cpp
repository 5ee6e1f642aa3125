#include "service/transport/global_data.h"

CGlobalData* CGlobalData::getInstance() {
    // Never destroyed: the engine's threads may still read it while exit() runs on another thread.
    static auto* const m_GlobalData = new CGlobalData;
    return m_GlobalData;
}

void CGlobalData::Set(std::string& text, const std::string& value) {
    const std::lock_guard lock(m_textLock);
    text = value;
}

std::string CGlobalData::Get(const std::string& text) const {
    const std::lock_guard lock(m_textLock);
    return text;
}
