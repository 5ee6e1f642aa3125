#include "game/hub/screens/appay.h"

#include <utility>

namespace {

Appay::Factory g_substitute;

}  // namespace

engine::Ref<Appay> Appay::Create(AppayObserver* observer) {
    return g_substitute ? g_substitute(observer) : CreateHostAppay(observer);
}

void Appay::Substitute(Factory factory) {
    g_substitute = std::move(factory);
}
