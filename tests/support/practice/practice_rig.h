// The practice servers inside the test, with the settings pointed at them and the clocks held still.
// Declare it before whatever starts the hall, and after the Stage if there is one.
#pragma once

#include <string>
#include <vector>

#include "common/clock.h"
#include "practice/servers.h"
#include "tests/support/files/scoped_settings.h"
#include "tests/support/files/temp_dir.h"

namespace test {

class PracticeRig {
public:
    static constexpr uint32_t kUin = 10001;
    static constexpr const char* kSecret = "practice rig";

    // Without a directory the accounts last as long as the rig.
    explicit PracticeRig(practice::TableOptions tables = {}, const std::string& accountsDir = {});
    ~PracticeRig();

    // With a Stage: from now on every frame moves the clocks on by its length and lets the servers work.
    void RunWithFrames();
    // Without one: serves all that has arrived and is due. The test steps the clock.
    void Poll();

    // Without a JVM: gives the started hall what a successful account login would, so it goes on to the proxy.
    static void LogIn(uint32_t uin = kUin, const std::string& secret = kSecret);
    static common::Bytes SignatureOf(uint32_t uin);
    // With a JVM: starts the host's account service, after which the hall's own Login leads to these servers.
    static bool StartAccountService(const std::string& saveDir);

    // The commands of the requests that deciphered, oldest first.
    using Commands = std::vector<int>;
    Commands proxyCommands;
    Commands roomCommands;
    std::vector<std::string> journal;
    // How many lines of the journal begin so.
    size_t Noted(std::string_view start) const;

    practice::Account& Account(uint32_t uin = kUin) { return m_servers.Accounts().Get(uin); }
    practice::AccessProxy& Proxy() { return m_servers.Proxy(); }
    practice::RoomServer& Rooms() { return m_servers.Rooms(); }
    practice::WebServer& Web() { return m_servers.Web(); }
    // Both null while the account has no seat.
    practice::Sitting* Sitting(uint32_t uin = kUin) { return Rooms().SittingOf(uin); }
    practice::GameTable* Table(uint32_t uin = kUin) { return Sitting(uin) ? &Sitting(uin)->Table() : nullptr; }

    common::SteppedClock clock;

private:
    TempDir m_dir;
    practice::Servers m_servers;
    ScopedSettings m_settings;
};

}  // namespace test
