// The accounts last used on this device, newest first, and the file that keeps them.
#pragma once

#include <map>
#include <string>
#include <vector>

struct LoginEntry {
    std::string account;
    std::string password;  // As typed; in the file, a placeholder of the same length or nothing.
    bool remember = true;
    bool autoLogin = false;
};

class SavedAccounts {
public:
    static constexpr size_t kCapacity = 5;

    // A missing or damaged file gives an empty list. A remembered password is offered only while the hall keeps its
    // signature; one that is not offered for that is still saved back, as the hall's signature may be read again in a
    // later run, as when its key could not be read in this one.
    void Load();
    const std::vector<LoginEntry>& Entries() const { return m_entries; }

    // Both write the file. The password itself is never kept.
    void PutFirst(LoginEntry entry);
    void Remove(size_t index);

    // The flags of IGameLogic::Login for what the player has entered.
    unsigned LoginFlags(const LoginEntry& entered) const;

private:
    void Save() const;

    std::vector<LoginEntry> m_entries;
    std::map<std::string, std::string>
        m_unoffered;  // by account, the placeholder in the file of a password not offered
};
