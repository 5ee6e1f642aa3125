// The fixture of the game logic's own tests: a scripted hub without screens.
#pragma once

#include <gmock/gmock.h>

#include "tests/support/game/bus_log.h"
#include "tests/support/game/recording_ui.h"
#include "tests/support/game/scripted_hub.h"
#include "tests/support/stage/stage.h"

namespace test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class HubTest : public testing::Test, private Stage, public ScriptedHub {
protected:
    using Stage::SoundsPlayed;

    // Drops what has been noted so far.
    void Forget() {
        ui.Take();
        bus.Take();
        Sent();
        Hall().requests.Take();
    }

    RecordingUI ui;
    BusLog bus{*Logic().GetEvtProcesser()};
};

}  // namespace test
