/*
 * Runs the practice servers inside the test process and points the global settings at them for the
 * life of the rig. Requests reach the servers only when Poll runs, either called by the test or
 * from a scheduler callback that also advances the clock. Observers and the journal callback write
 * into the rig's own lists, which tests then read.
 */
#include "tests/support/practice/practice_rig.h"

#include <gtest/gtest.h>

#include "hall/runtime/facade/sdk_hall.h"
#include "hall/runtime/login/lumo_self_info.h"
#include "platform/engine/engine.h"
#include "platform/java/object.h"

namespace test {
namespace {

common::Settings SettingsFor(const practice::Servers& servers) {
    EXPECT_TRUE(servers.AreListening());
    common::Settings settings = common::GetSettings();
    // Starts from the current settings and lays the servers' text over them; a setting that is
    // refused fails the test.
    EXPECT_EQ(common::ApplySettingsText(servers.SettingsText(), settings), std::vector<common::RefusedSetting>{});
    return settings;
}

auto RecordInto(PracticeRig::Commands& commands) {
    return [&commands](const practice::Request& request) { commands.push_back(static_cast<int>(request.command)); };
}

}  // namespace

PracticeRig::PracticeRig(practice::TableOptions tables, const std::string& accountsDir)
    : m_servers({.saveDir = accountsDir.empty() ? m_dir.Path() : accountsDir,
                 .secret = kSecret,
                 .tables = tables,
                 .journal = [this](const std::string& line) { journal.push_back(line); }}),
      m_settings(SettingsFor(m_servers)) {
    Proxy().Observe(RecordInto(proxyCommands));
    Rooms().Observe(RecordInto(roomCommands));
}

PracticeRig::~PracticeRig() {
    // The frame callback holds a pointer to this rig and must not outlive it.
    engine::Scheduler::Shared().CancelAll(this);
}

void PracticeRig::RunWithFrames() {
    engine::Scheduler::Shared().EveryFrame(this, "practice servers", [this](float seconds) {
        // A frame of 0.02 seconds moves the clock by 20000 microseconds.
        clock.Advance(std::chrono::round<std::chrono::microseconds>(std::chrono::duration<float>(seconds)));
        Poll();
    });
}

void PracticeRig::Poll() {
    // Repeats until a pass finds nothing to do, so work that one pass creates is served in the
    // same call.
    while (m_servers.Poll()) {
    }
}

common::Bytes PracticeRig::SignatureOf(uint32_t uin) {
    return common::ByteWriter().U32(uin).Text("twenty-eight bytes of ticket").ToBytes();
}

void PracticeRig::LogIn(uint32_t uin, const std::string& secret) {
    const common::Bytes signature = SignatureOf(uin);
    // The key is derived from the very signature that the hall is given, so the two must be
    // changed together.
    const practice::SessionKey key = practice::DeriveSessionKey(secret, signature);
    LxGame::CLumoSelfInfoImp identity;
    identity.SetUIN(uin);
    identity.SetSignature(signature.data(), static_cast<int>(signature.size()));
    identity.SetCryptKey(key.data(), static_cast<int>(key.size()));

    auto* hall = static_cast<LxGame::CSDKHall*>(LxGame::FindGameModule<LxGame::ISDKHall>());
    ASSERT_NE(hall, nullptr) << "the hall is not started";
    hall->AuthSuccess(false);
}

bool PracticeRig::StartAccountService(const std::string& saveDir) {
    return jni::Class::Find("com/vistro/LxLoginAdapter/LxLoginManager")
        .Call("start", "(Ljava/lang/String;Ljava/lang/String;)V", saveDir, std::string(kSecret));
}

size_t PracticeRig::Noted(std::string_view start) const {
    return std::ranges::count_if(journal, [start](const std::string& line) { return line.starts_with(start); });
}

}  // namespace test
