/*
 * Plays the proxy over one TCP link without blocking, so that a test can run it and the client in
 * turns. Poll gathers bytes, cuts them into frames by their leading length and records each
 * deciphered request; Send answers in the clear on the link that Poll last accepted.
 */
#include "tests/hall/core/scripted_proxy.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "common/byte_reader.h"
#include "common/tea.h"
#include "tests/support/net/loopback_peer.h"

namespace test {
namespace {

constexpr size_t kOuterHeadLength = 16;
constexpr size_t kInnerHeadLength = 16;  // with the body length

}  // namespace

ScriptedProxy::ScriptedProxy(common::Bytes sessionKey)
    : m_key(std::move(sessionKey)), m_listener(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    const int on = 1;
    setsockopt(m_listener.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    m_port = BindToFreePort(m_listener);
    EXPECT_EQ(listen(m_listener.Get(), 4), 0);
}

void ScriptedProxy::StopListening() {
    m_listener = {};
}

void ScriptedProxy::Poll() {
    if (const int link = accept(m_listener.Get(), nullptr, nullptr); link >= 0) {
        m_link = common::UniqueFd(link);
        // Half a frame of the old link must not run into the first of the new one.
        m_received.clear();
    }
    uint8_t chunk[4096];
    for (ssize_t count; (count = recv(m_link.Get(), chunk, sizeof chunk, MSG_DONTWAIT)) > 0;) {
        m_received.insert(m_received.end(), chunk, chunk + count);
    }
    // A frame that is not all here yet stays for the next Poll.
    for (size_t length; (length = common::ByteReader(m_received).U16()) > 0 && length <= m_received.size();) {
        TakeFrame(std::span(m_received).first(length));
        // TakeFrame looks into this buffer, so its bytes go only afterwards.
        m_received.erase(m_received.begin(), m_received.begin() + length);
    }
}

void ScriptedProxy::TakeFrame(common::ByteView frame) {
    common::ByteReader outer(frame);
    outer.Skip(kOuterHeadLength - 1);
    outer.Skip(outer.U8());  // the signature
    const auto message = common::tea::Decrypt(outer.TakeRest(), common::tea::Key(m_key));
    ASSERT_TRUE(message) << "not enciphered with the session key";
    commands.push_back(common::ByteReader(*message).U16());
    lastBody[commands.back()].assign(message->begin() + kInnerHeadLength, message->end());
}

void ScriptedProxy::Send(int command, const common::ByteWriter& body) {
    common::ByteWriter frame;
    // The last of the 14 zeros is a signature length of 0. A body of 10 bytes makes a frame of 16
    // + 16 + 10 = 42.
    frame.U16(kOuterHeadLength + kInnerHeadLength + body.Size()).Zeros(kOuterHeadLength - 2);
    // The body length counts its own two bytes: 10 goes out as 12.
    frame.U16(command).Zeros(12).U16(body.Size() + 2).Put(body.View());
    ASSERT_EQ(send(m_link.Get(), frame.View().data(), frame.Size(), MSG_NOSIGNAL), std::ssize(frame.View()));
}

}  // namespace test
