// Settings under which the service engine knows one access server, on loopback.
#pragma once

#include "tests/support/files/scoped_settings.h"

namespace test {

inline common::Settings AccessSettings(uint16_t port) {
    return {.accessHosts = {common::kLoopbackHost}, .accessPorts = {port}};
}

}  // namespace test
