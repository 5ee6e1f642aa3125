/*
 * Parts an input at each marker and joins steps with a marker after each. Empty stretches vanish,
 * and data that itself contains the marker comes back as several steps.
 */
#include "tests/fuzz/rig/steps.h"

#include "common/byte_writer.h"

namespace fuzz {
namespace {

constexpr std::string_view kMarker = "<@@>";

}  // namespace

Steps SplitSteps(common::ByteView input) {
    Steps steps;
    for (std::string_view rest = common::AsText(input); !rest.empty();) {
        const common::ByteView step = common::AsBytes(rest.substr(0, rest.find(kMarker)));
        if (!step.empty()) steps.push_back(MakeStep(step.front(), step.subspan(1)));
        // The last step may lack its marker, so the cut stops at the end of the input.
        rest.remove_prefix(std::min(rest.size(), step.size() + kMarker.size()));
    }
    return steps;
}

common::Bytes JoinSteps(std::span<const Step> steps) {
    common::ByteWriter input;
    for (const Step& step : steps) input.U8(step.kind).Put(step.data).Text(kMarker);
    return input.ToBytes();
}

}  // namespace fuzz
