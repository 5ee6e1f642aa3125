// A door by which outside bytes come into the library, set up so that a fuzzer or a test can push any bytes through it.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "common/bytes.h"

namespace fuzz {

// Only one exists at a time, since each takes over the library's singletons.
class Door {
public:
    virtual ~Door() = default;

    // Starts afresh with every input. A fault shows as a crash, a hang or a sanitizer's report.
    virtual void Feed(common::ByteView input) = 0;
    // Well-formed inputs, recorded on the spot so that they never go stale.
    virtual std::vector<common::Bytes> Seeds() = 0;
};

std::unique_ptr<Door> OpenProxyLink();
std::unique_ptr<Door> OpenRoomLink();
std::unique_ptr<Door> OpenTable();
std::unique_ptr<Door> OpenHttp();
std::unique_ptr<Door> OpenSso();
std::unique_ptr<Door> OpenFiles();

struct NamedDoor {
    std::string_view name;  // also that of its folder in corpus/
    std::unique_ptr<Door> (*open)();
};

inline constexpr NamedDoor kDoors[] = {
    {"proxy", OpenProxyLink}, {"room", OpenRoomLink}, {"table", OpenTable},
    {"http", OpenHttp},       {"sso", OpenSso},       {"files", OpenFiles},
};

}  // namespace fuzz
