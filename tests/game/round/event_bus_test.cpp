/*
 * Exercises the event bus with listeners whose action is a lambda, so that each call leaves a
 * letter in a shared string. The first test covers registration, order and the producer's binding;
 * the second edits the listener list from inside a running event.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/round/events/round_events.h"

namespace KT4PDDZ_NAMESPACE {
namespace {

struct Listener : IEvtRise, IEvtDeal {
    explicit Listener(std::function<void()> action) : onDeal(std::move(action)) {}
    void OnDealStart() override { onDeal(); }

    std::function<void()> onDeal;
};

TEST(EventBus, CallsEachListenerOnceInOrderWhileTheProducerIsBound) {
    std::string heard;
    Listener a([&] { heard += 'a'; }), b([&] { heard += 'b'; });
    CEvtProcesser bus;
    EXPECT_TRUE(bus.RegEvtProcesser<IEvtDeal>(&b));
    EXPECT_TRUE(bus.RegEvtProcesser<IEvtDeal>(&a));
    EXPECT_FALSE(bus.RegEvtProcesser<IEvtDeal>(&b));
    EXPECT_FALSE(bus.RegEvtProcesser<IEvtDeal>(nullptr));
    // The listener a joined only the deal list, so removing it from the rise list must not cost it
    // its deal events.
    bus.UnregEvtProcesser<IEvtRise>(&a);

    CEvtProducer producer;
    producer.InitEvtProducer(bus);
    producer.FireEvt(&IEvtDeal::OnDealStart);
    producer.FinalizeEvtProducer();
    producer.FireEvt(&IEvtDeal::OnDealStart);
    // Registration order decides, so b comes first; the refused second registration and the event
    // after FinalizeEvtProducer add no letters.
    EXPECT_EQ(heard, "ba");
}

TEST(EventBus, AListenerMayChangeTheListDuringAnEvent) {
    std::string heard;
    CEvtProcesser bus;
    Listener leaving([&] { heard += 'l'; }), coming([&] { heard += 'c'; });
    Listener changer([&] {
        bus.UnregEvtProcesser<IEvtDeal>(&leaving);
        bus.RegEvtProcesser<IEvtDeal>(&coming);
    });
    bus.RegEvtProcesser<IEvtDeal>(&changer);
    bus.RegEvtProcesser<IEvtDeal>(&leaving);

    bus.ProcessEvt(&IEvtDeal::OnDealStart);
    bus.ProcessEvt(&IEvtDeal::OnDealStart);
    // In the first event the removed listener is no longer reached and the added one is not yet
    // called; the second event gives the single c.
    EXPECT_EQ(heard, "c");
}

}  // namespace
}  // namespace KT4PDDZ_NAMESPACE
