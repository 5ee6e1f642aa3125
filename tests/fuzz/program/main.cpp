// libFuzzer's entry points for the door KESTR_DOOR. With "--seeds=DIR" the program only writes the door's seeds there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "common/atomic_file.h"
#include "platform/log/log.h"
#include "tests/fuzz/door.h"

namespace {

constexpr std::string_view kSeedsOption = "--seeds=";

std::unique_ptr<fuzz::Door> g_door;

bool WriteSeeds(const std::string& folder) {
    int number = 0;
    return std::ranges::all_of(g_door->Seeds(), [&](const common::Bytes& seed) {
        return common::WriteFileAtomically(folder + "/seed-" + std::to_string(++number), seed);
    });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The KESTR_* paths are relative to the program's folder.
    std::filesystem::current_path(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
    g_door = std::ranges::find(fuzz::kDoors, KESTR_DOOR, &fuzz::NamedDoor::name)->open();
    // Before the singletons that the door has just created go.
    std::atexit([] { g_door.reset(); });

    const std::string_view option = *argc == 2 ? (*argv)[1] : "";
    if (option.starts_with(kSeedsOption)) {
        std::exit(WriteSeeds(std::string(option.substr(kSeedsOption.size()))) ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_door->Feed({data, size});
    return 0;
}
