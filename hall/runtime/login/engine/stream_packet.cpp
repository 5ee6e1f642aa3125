#include "hall/runtime/login/engine/stream_packet.h"

namespace fund {

COStreamPacket& COStreamPacket::operator<<(std::string_view text) {
    if (text.size() > UINT16_MAX) {
        m_complete = false;
    } else if (Admit(sizeof(uint16_t) + text.size())) {
        m_writer.U16(static_cast<uint16_t>(text.size())).Text(text);
    }
    return *this;
}

bool COStreamPacket::Admit(size_t count) {
    const bool fits = count <= m_capacity - m_writer.Size();
    if (!fits) m_complete = false;
    return fits;
}

CIStreamPacket& CIStreamPacket::operator>>(int32_t& value) {
    value = m_reader.I32();
    return *this;
}

CIStreamPacket& CIStreamPacket::operator>>(std::string& text) {
    text = m_reader.Text(m_reader.U16());
    return *this;
}

}  // namespace fund
