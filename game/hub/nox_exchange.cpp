/*
 * Forwards table traffic to the message channel, but only while a channel is set and the type is
 * Embedded. What arrives at other times is dropped, not queued.
 */
#include "game/hub/nox_exchange.h"

#include <algorithm>

namespace {

LxGame::MsgBytes BytesOf(long length, const unsigned char* data) {
    return {data, static_cast<size_t>(std::max(length, 0L))};
}

}  // namespace

void CNoxExchange::SetNoxGameSite(LxGame::INoxGameSite* site) {
    if (IsOpen()) m_channel->Initialize(m_authType, site, nullptr);
}

void CNoxExchange::OnGameMsg(long length, const unsigned char* message) {
    // The channel gets the first byte by itself and again inside the payload, so at least one byte
    // must be there.
    if (IsOpen() && message && length > 0) m_channel->OnGameMsg(message[0], BytesOf(length, message));
}

void CNoxExchange::OnChatMsg(long length, const unsigned char* message) {
    if (IsOpen() && message) m_channel->OnChatMsg(BytesOf(length, message));
}

void CNoxExchange::OnOtherMsg(long command, long length, const unsigned char* data) {
    if (IsOpen() && data) m_channel->OnOtherMsg(command, BytesOf(length, data));
}
