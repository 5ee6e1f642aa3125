/*
 * Wires a real net manager to a listening local peer through the global module table, so that a
 * test can pump the manager and read what reached the peer.
 */
#include "tests/hall/transport/transport_fixture.h"

#include "common/byte_reader.h"
#include "common/tea.h"
#include "hall/api/nox_hall.h"
#include "hall/transport/monitor/monitor_service.h"

namespace test {

using namespace LxGame;

TransportTest::TransportTest() {
    GetNoxHallInstance()->SetGameID(kGameId);
    g_pTimerManager = &timers;
    ModuleSlot(HallModule::NetManager).instance = &net;
    ModuleSlot(HallModule::LoginInfo).instance = &login;
    peer.Listen();
}

TransportTest::~TransportTest() {
    // The members are still alive here: the table and both services let go of them before they are
    // destroyed.
    for (ModuleInfo& slot : g_pModuleInfo) slot.instance = nullptr;
    ReleaseNoxHall();
    Monitor::ReleaseMonitorService();
    g_pTimerManager = nullptr;
}

bool TransportTest::PumpUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        net.Update(200);
    }
    return true;
}

void TransportTest::Pump() {
    for (int pass = 0; pass < 5; ++pass) net.Update(200);
}

std::string TransportTest::ReceiveFrame() {
    const std::string length = peer.Receive(2);
    if (length.size() < 2) return {};
    // The length prefix counts its own two bytes, so a prefix of 10 leaves 8 to read.
    return length + peer.Receive(common::ByteReader(common::AsBytes(length)).U16() - 2);
}

std::string TransportTest::Decipher(std::string_view cipher) const {
    const auto plain = common::tea::Decrypt(common::AsBytes(cipher), login.GetCryptKey());
    // A failed decryption becomes readable text, so a comparison fails with a clear message.
    return plain ? std::string(common::AsText(*plain)) : "does not decipher";
}

}  // namespace test
