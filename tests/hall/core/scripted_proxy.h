// The far end of the proxy link, on a free loopback port: collects the client's requests and says what it is told to.
#pragma once

#include <map>
#include <vector>

#include "common/byte_writer.h"
#include "common/unique_fd.h"

namespace test {

class ScriptedProxy {
public:
    explicit ScriptedProxy(common::Bytes sessionKey);

    uint16_t Port() const { return m_port; }
    // Takes a waiting connection and whatever has arrived.
    void Poll();
    void Send(int command, const common::ByteWriter& body);
    void CutLink() { m_link = {}; }
    // From now on connects are refused.
    void StopListening();

    std::vector<int> commands;              // in the order of arrival
    std::map<int, common::Bytes> lastBody;  // by command

private:
    void TakeFrame(common::ByteView frame);

    common::Bytes m_key;
    common::UniqueFd m_listener;
    common::UniqueFd m_link;
    uint16_t m_port = 0;
    common::Bytes m_received;
};

}  // namespace test
