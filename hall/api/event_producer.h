// The hall framework's listener registry: producers keep borrowed listeners and call them synchronously.
#pragma once

#include <algorithm>
#include <type_traits>
#include <vector>

namespace KOR {

class IEvent {
public:
    virtual ~IEvent() = default;
    virtual int GetEventVersion() const = 0;
};

class IEventProducer {
public:
    virtual ~IEventProducer() = default;

    // `listener` must be the face of this producer's own event interface. Adding it again moves it to the end.
    virtual void AddEventHandler(IEvent* listener, void* param) = 0;
    virtual void RemoveEventHandler(IEvent* listener) = 0;
    virtual void ChangeEventHandlerParam(void* oldParam, void* newParam) = 0;

    // Picks one face of an object that listens to several producers: `manager.AddListener<INetEvent>(this)`.
    template <class Event>
    void AddListener(std::type_identity_t<Event>* listener) {
        AddEventHandler(listener, nullptr);
    }
    template <class Event>
    void RemoveListener(std::type_identity_t<Event>* listener) {
        RemoveEventHandler(listener);
    }
};

template <class Event, class Producer, int Version = 1>
class IEventProducerImpl : public Producer {
public:
    struct Registration {
        IEvent* listener;
        void* param;
    };

    void AddEventHandler(IEvent* listener, void* param) override {
        RemoveEventHandler(listener);
        m_registrations.push_back({listener, param});
    }

    void RemoveEventHandler(IEvent* listener) override {
        std::erase_if(m_registrations, [listener](const Registration& entry) { return entry.listener == listener; });
    }

    void ChangeEventHandlerParam(void* oldParam, void* newParam) override {
        for (Registration& entry : m_registrations) {
            if (entry.param == oldParam) entry.param = newParam;
        }
    }

    // Calls the newest listener first. One removed meanwhile is skipped; one added meanwhile waits for the next event.
    template <class Operation, class... Args>
    void FireEvent(Operation operation, Args&&... args) {
        std::vector<Registration> waiting = CopyEventHandlersBeforeFiring();
        while (!waiting.empty()) {
            if (IEvent* listener = PopEvent(waiting)) (static_cast<Event*>(listener)->*operation)(args...);
        }
    }

    std::vector<Registration> CopyEventHandlersBeforeFiring() const { return m_registrations; }

    // Takes the last entry off `waiting`; null when its listener is no longer registered.
    IEvent* PopEvent(std::vector<Registration>& waiting) const {
        IEvent* listener = waiting.back().listener;
        waiting.pop_back();
        const auto isListener = [listener](const Registration& entry) { return entry.listener == listener; };
        return std::ranges::any_of(m_registrations, isListener) ? listener : nullptr;
    }

private:
    std::vector<Registration> m_registrations;
};

}  // namespace KOR

namespace PartialTemplateSpecializationForEvent {

// Specialise this to give the listeners of one event interface default operations.
template <class Event>
class IDefaultEventImpl : public Event {};

}  // namespace PartialTemplateSpecializationForEvent

// The base of a listener, once for each event interface that it implements.
template <class Event, int Version = 1>
class IEventImpl : public PartialTemplateSpecializationForEvent::IDefaultEventImpl<Event> {
public:
    int GetEventVersion() const override { return Version; }
};
