/*
 * Checks the order, uniqueness and mid-event changes of the listener list in
 * KOR::IEventProducerImpl. The fixture adds a, b and c in that order, and firing OnPing makes each
 * listener called append its letter to one shared string, which thus records who was called and
 * when. A listener's reaction runs inside its call, so it can change the list while the event is
 * under way.
 */
#include "hall/api/event_producer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct IPing : KOR::IEvent {
    virtual void OnPing(std::string& order) = 0;
};

struct Listener : IEventImpl<IPing> {
    explicit Listener(char letter) : name(letter) {}
    void OnPing(std::string& order) override {
        order += name;
        reaction();
    }

    char name;
    std::function<void()> reaction = [] {};
};

struct EventProducerTest : testing::Test {
    EventProducerTest() {
        for (Listener* listener : {&a, &b, &c}) producer.AddListener<IPing>(listener);
    }
    std::string Fire() {
        std::string order;
        producer.FireEvent(&IPing::OnPing, order);
        return order;
    }

    KOR::IEventProducerImpl<IPing, KOR::IEventProducer> producer;
    Listener a{'A'}, b{'B'}, c{'C'}, d{'D'};
};

TEST_F(EventProducerTest, CallsTheNewestListenerFirstAndEachOnce) {
    EXPECT_EQ(Fire(), "CBA");
    // Adding a listener that is already listed moves it to the front and does not double it.
    // Removing d, which was never added, changes nothing.
    producer.AddListener<IPing>(&a);
    producer.RemoveListener<IPing>(&d);
    EXPECT_EQ(Fire(), "ACB");
}

TEST_F(EventProducerTest, ListenersMayChangeTheListDuringAnEvent) {
    c.reaction = [&] {
        producer.RemoveListener<IPing>(&b);
        producer.AddListener<IPing>(&a);
        producer.AddListener<IPing>(&d);
    };
    // C runs first and takes b out before its turn. The listed a is still called once, while d,
    // added during the event, has to wait for the next one.
    EXPECT_EQ(Fire(), "CA");
    EXPECT_EQ(Fire(), "DAC");
}

TEST_F(EventProducerTest, ChangesOnlyMatchingParams) {
    producer.AddEventHandler(&c, &c);
    // Null matches the entries of a and b, which were added without a param. The entry of c
    // carries c itself and keeps it.
    producer.ChangeEventHandlerParam(nullptr, &d);
    std::vector<void*> params;
    for (const auto& entry : producer.CopyEventHandlersBeforeFiring()) params.push_back(entry.param);
    EXPECT_EQ(params, (std::vector<void*>{&d, &d, &c}));
}

}  // namespace
