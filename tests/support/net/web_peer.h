// A web service that the test scripts on its own thread, one request at a time.
#pragma once

#include <string>

#include "tests/support/net/loopback_peer.h"

namespace test {

class WebPeer : public LoopbackPeer {
public:
    WebPeer() { Listen(); }

    std::string Host() const { return "127.0.0.1:" + std::to_string(Port()); }

    // The next request, head and body; empty when none comes.
    std::string TakeRequest() {
        if (!Accept()) return {};
        std::string request;
        while (!request.ends_with("\r\n\r\n")) {
            const std::string next = Receive(1);
            if (next.empty()) return request;
            request += next;
        }
        const size_t length = request.find(kLength);
        return length == request.npos ? request
                                      : request + Receive(std::stoul(request.substr(length + kLength.size())));
    }

    void Answer(int status, const std::string& body = {}) {
        Send("HTTP/1.1 " + std::to_string(status) + " \r\n" + std::string(kLength) + std::to_string(body.size()) +
             "\r\n\r\n" + body);
        Close();
    }

private:
    static constexpr std::string_view kLength = "Content-Length: ";
};

}  // namespace test
