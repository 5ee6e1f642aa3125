// libFuzzer's entry points for the door KESTR_DOOR. With "--seeds=DIR" the program only writes the door's seeds there.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "common/atomic_file.h"
#include "platform/log/log.h"
#include "tests/fuzz/door.h"
#include "tests/fuzz/rig/steps.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

constexpr std::string_view kSeedsOption = "--seeds=";

std::unique_ptr<fuzz::Door> g_door;

bool WriteSeeds(const std::string& folder) {
    int number = 0;
    return std::ranges::all_of(g_door->Seeds(), [&](const common::Bytes& seed) {
        return common::WriteFileAtomically(folder + "/seed-" + std::to_string(++number), seed);
    });
}

fuzz::Step Mutated(fuzz::Step step) {
    constexpr size_t kRoomToGrow = 64;
    const size_t size = step.data.size();
    step.data.resize(size + kRoomToGrow);
    step.data.resize(LLVMFuzzerMutate(step.data.data(), size, step.data.size()));
    return step;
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

// Starting a hall or a table costs as much as a hundred messages, so every other time one step gives way to a burst of
// its own mutants.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    constexpr unsigned kLongestBurst = 24;
    std::minstd_rand random(seed);
    fuzz::Steps steps = fuzz::SplitSteps({data, size});
    if (steps.size() < 2 || random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);

    const auto at = static_cast<std::ptrdiff_t>(1 + random() % (steps.size() - 1));
    const fuzz::Step model = steps[at];
    steps[at] = Mutated(model);
    for (unsigned left = random() % kLongestBurst; left > 0; --left) steps.insert(steps.begin() + at, Mutated(model));

    const common::Bytes input = fuzz::JoinSteps(steps);
    return std::copy_n(input.begin(), std::min(input.size(), maxSize), data) - data;
}
