// How the game-side modules raise events, and how listeners register for them.
//
//     class Listener : public TEventImpl<IChatEvent> { void OnChatMsg(MsgBytes message) override; };
//     channel->Subscribe<IChatEvent>(&listener);
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <type_traits>
#include <vector>

namespace LxGame {

// What an event interface is registered and fired under; each interface names its own as `kEventId`.
enum EventId : uint32_t {
    kUserManagerEventId = 1,
    kUserInfoEventId = 3,
    kGameProcessEventId = 4,
    kGameMsgEventId = 5,
    kChatEventId = 6,
    kGameLobbyEventId = 9,
    kLocalUserInfoEventId = 12,
    kBeKickedEventId = 14,
    kTrusteeEventId = 27,
    kPreGetMessageEventId = 28,
    kPreSendMessageEventId = 29,
    kGameProcessBaseInfoEventId = 30,
    kAudioEngineProxyEventId = 34,
    kPostGameEndEventId = 35,
    kLobbyExitEventId = 37,
    kLobbyHideInfoEventId = 40,
    kTimerManagerProxyEventId = 41,
    kSDKHallEventId = 42,
    kInputSystemProxyEventId = 44,
    kPreTransformGetMessageEventId = 45,
    kPreTransformSendMessageEventId = 46,
};

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual int GetVersion() const = 0;
};

// The event interfaces give their operations empty bodies themselves, so each is its own default implementation.
template <class I>
using CDefaultEventImpl = I;

// A listener derives from one of these for each event interface that it listens on.
template <class I, int Version = 1>
class TEventImpl : public CDefaultEventImpl<I> {
public:
    int GetVersion() const override { return Version; }
};

inline constexpr int32_t kEventParamExMarker = 1000001;

struct tagEVENT_PARAM {
    uint32_t eventId = 0;
    IEvent* sink = nullptr;  // the sub-object of the interface that eventId names
};

struct tagEVENT_PARAM_EX {
    // A value below kEventParamExMarker makes this the short form: the value is the event id, the priority zero.
    int32_t marker = kEventParamExMarker;
    uint32_t eventId = 0;
    IEvent* sink = nullptr;
    int32_t priority = 0;  // only its sign counts: positive is called first, negative last
};

class IEventProducer {
public:
    virtual ~IEventProducer() = default;

    virtual bool AddEventHandler(const tagEVENT_PARAM_EX& param) = 0;
    virtual void RemoveEventHandler(const tagEVENT_PARAM& param) = 0;

    // The same two, with the id and the sub-object both taken from the event interface I.
    template <class I>
    bool Subscribe(std::type_identity_t<I>* sink, int32_t priority = 0) {
        return AddEventHandler({.eventId = I::kEventId, .sink = sink, .priority = priority});
    }
    template <class I>
    void Unsubscribe(std::type_identity_t<I>* sink) {
        RemoveEventHandler({.eventId = I::kEventId, .sink = sink});
    }
};

template <class Base>
class TEventProducerImpl : public Base {
public:
    bool AddEventHandler(const tagEVENT_PARAM_EX& param) override {
        if (param.marker < kEventParamExMarker) {
            m_groups[kNormal].emplace(static_cast<uint32_t>(param.marker), param.sink);
        } else {
            m_groups[GroupOf(param.priority)].emplace(param.eventId, param.sink);
        }
        return true;
    }

    // Takes the first matching registration out of each priority group.
    void RemoveEventHandler(const tagEVENT_PARAM& param) override {
        for (Group& group : m_groups) {
            auto [entry, end] = group.equal_range(param.eventId);
            while (entry != end && entry->second != param.sink) ++entry;
            if (entry != end) group.erase(entry);
        }
    }

protected:
    // Works on a copy of the list: a listener that is removed meanwhile is still called, and must outlive the firing.
    template <class I, class... Params>
    void FireEvent(void (I::*operation)(Params...), std::type_identity_t<Params>... args) {
        for (IEvent* sink : PrepareEventHandlerList(I::kEventId)) (static_cast<I*>(sink)->*operation)(args...);
    }

private:
    using Group = std::multimap<uint32_t, IEvent*>;  // equal ids stay in the order of registration
    enum GroupIndex { kEarly, kNormal, kLate, kGroupCount };

    static GroupIndex GroupOf(int32_t priority) {
        if (priority == 0) return kNormal;
        return priority > 0 ? kEarly : kLate;
    }

    std::vector<IEvent*> PrepareEventHandlerList(uint32_t eventId) const {
        std::vector<IEvent*> sinks;
        for (const Group& group : m_groups) SafeProtectFireEvent(group, eventId, sinks);
        return sinks;
    }

    static void SafeProtectFireEvent(const Group& group, uint32_t eventId, std::vector<IEvent*>& sinks) {
        for (auto [entry, end] = group.equal_range(eventId); entry != end; ++entry) sinks.push_back(entry->second);
    }

    std::array<Group, kGroupCount> m_groups;
};

}  // namespace LxGame
