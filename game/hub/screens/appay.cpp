#include "game/hub/screens/appay.h"

#include <utility>

namespace {

// Never destroyed: exit() may run on another thread while a scene still creates a bridge.
Appay::Factory& g_substitute = *new Appay::Factory;

}  // namespace

engine::Ref<Appay> Appay::Create(AppayObserver* observer) {
    return g_substitute ? g_substitute(observer) : CreateHostAppay(observer);
}

void Appay::Substitute(Factory factory) {
    g_substitute = std::move(factory);
}
