// What the businesses know of the connection: they send frames through it and observe the frames that arrive.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "common/bytes.h"
#include "service/transport/threads/observer_list.h"

namespace MNetwork {

inline constexpr int kFramingError = -100;

// What Send and SetSSO answer when they do nothing.
inline constexpr int kNotConnected = -1;
inline constexpr int kNoHost = -2;
inline constexpr int kThreadNotRunning = -1000;

// Any kind but Wifi counts as a mobile network.
enum class ENetwork_CONN_STATE { Unknown = -2, None = -1, Mobile = 0, Wifi = 1 };

// Set by every Send, once it has opened the connection or tried to.
extern std::atomic<bool> g_bMsgConnectEnd;

struct _tagNetworkInfo {
    int error = 0;
    // The whole frame with its total length, valid during the call; empty on an error.
    common::ByteView frame;
};

class INetworkSendable {
public:
    // The bytes sent, or a negative code.
    virtual int Send(common::ByteView frame) = 0;

protected:
    ~INetworkSendable() = default;
};

class INetworkObserver {
public:
    // On the network thread, which holds the connection lock when it brings a frame.
    virtual void OnReceivedData(const _tagNetworkInfo& info) = 0;

protected:
    ~INetworkObserver() = default;
};

class CNetworkBase : public INetworkSendable {
public:
    virtual ~CNetworkBase() = default;

    // Connects anew: 1 when it did, 0 when it could not, or a negative code.
    virtual int SetSSO(const std::string& host, int port) = 0;
    // Always true.
    virtual bool Close() = 0;
    virtual void SetConnInfo(ENetwork_CONN_STATE kind) = 0;

    // An observer is borrowed and listed once. A call that is under way may outlast its removal.
    void AddObserver(INetworkObserver* observer);
    void RemoveObserver(INetworkObserver* observer);

protected:
    void NotifyObservers(const _tagNetworkInfo& info);

private:
    VThread::CObserverList<INetworkObserver> m_observers;
};

}  // namespace MNetwork
