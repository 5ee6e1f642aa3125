#include "ui/shell/login/saved_accounts.h"

#include <algorithm>
#include <utility>

#include "common/numbers.h"
#include "common/utf8.h"
#include "game/settings/game_constants.h"
#include "game/settings/scrambled_file.h"
#include "hall/api/login/login_strategy.h"
#include "hall/api/login/remembered_accounts.h"

namespace {

constexpr const char* kPasswordKey = "password";
constexpr const char* kRememberKey = "prword";
constexpr const char* kAutoLoginKey = "autologin";
constexpr char kPlaceholderCharacter = '1';

// The placeholder stands for the password signature that the hall keeps. Without it, as when the hall's file could
// not be read or unsealed, the placeholder would be sent as the password and refused.
bool HallKeepsPassword(const std::string& account) {
    LxGame::_tagAuthRemeberInfo record{.uin = common::LeadingNumber<uint32_t>(account)};
    return LxGame::GetAuthRemeberUserInfoInstance()->GetUserRemeberInfo(&record) && record.remember != 0 &&
           record.signatureLength > 0;
}

LoginEntry FromDictionary(const engine::Dictionary& stored) {
    const bool remember = stored.GetInt(kRememberKey) != 0;
    return {.account = stored.GetString(kSavedAccountKey),
            .password = remember ? stored.GetString(kPasswordKey) : "",
            .remember = remember,
            .autoLogin = remember && stored.GetInt(kAutoLoginKey) != 0};
}

engine::Dictionary* ToDictionary(const LoginEntry& entry, const std::string& password) {
    auto* stored = engine::Make<engine::Dictionary>();
    stored->SetString(kSavedAccountKey, entry.account);
    stored->SetString(kPasswordKey, password);
    stored->SetString(kRememberKey, entry.remember ? "1" : "0");
    stored->SetString(kAutoLoginKey, entry.autoLogin ? "1" : "0");
    return stored;
}

}  // namespace

void SavedAccounts::Load() {
    m_entries.clear();
    m_unoffered.clear();
    const engine::Ref<engine::Array> stored = Utils::loadArrayFromEncFile(kSavedAccountsFile);
    for (size_t index = 0; stored && index < stored->Size() && m_entries.size() < kCapacity; ++index) {
        const auto* dictionary = stored->At<engine::Dictionary>(index);
        if (!dictionary) continue;
        LoginEntry entry = FromDictionary(*dictionary);
        if (!entry.password.empty() && !HallKeepsPassword(entry.account)) {
            m_unoffered[entry.account] = std::exchange(entry.password, "");
        }
        m_entries.push_back(std::move(entry));
    }
}

void SavedAccounts::Save() const {
    auto* stored = engine::Make<engine::Array>();
    for (const LoginEntry& entry : m_entries) {
        const auto unoffered = m_unoffered.find(entry.account);
        stored->Add(ToDictionary(entry, unoffered != m_unoffered.end() ? unoffered->second : entry.password));
    }
    Utils::saveArrayToEncFile(stored, kSavedAccountsFile);
}

void SavedAccounts::PutFirst(LoginEntry entry) {
    entry.password.assign(entry.remember ? common::CountUtf8Characters(entry.password) : 0, kPlaceholderCharacter);
    m_unoffered.erase(entry.account);
    std::erase_if(m_entries, [&](const LoginEntry& saved) { return saved.account == entry.account; });
    m_entries.insert(m_entries.begin(), std::move(entry));
    if (m_entries.size() > kCapacity) m_entries.resize(kCapacity);
    Save();
}

void SavedAccounts::Remove(size_t index) {
    m_unoffered.erase(m_entries[index].account);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(index));
    Save();
}

unsigned SavedAccounts::LoginFlags(const LoginEntry& entered) const {
    const auto saved = std::ranges::find(m_entries, entered.account, &LoginEntry::account);
    unsigned flags = 0;
    if (saved == m_entries.end() || saved->password != entered.password) flags |= LxGame::kLoginPasswordTyped;
    if (entered.remember) flags |= LxGame::kLoginRememberPassword;
    if (entered.autoLogin) flags |= LxGame::kLoginAutomatically;
    return flags;
}
