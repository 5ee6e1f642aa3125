// Every account: the people's, each kept in a text file, and the robots', which last as long as the program.
#pragma once

#include <set>
#include <vector>

#include "practice/accounts/account.h"

namespace practice {

class AccountStore {
public:
    explicit AccountStore(std::string directory);

    // Loads or opens the account on first use. The reference lasts as long as the store. A file that is there but
    // cannot be read is reported on the standard error stream, and the account is then kept in memory only.
    Account& Get(uint32_t uin);
    // A failure is reported on the standard error stream; the account then lives on in memory. Such an unread file is
    // never replaced: each save says so instead.
    void Save(const Account& account) const;

    // The robots who play in that room, with beans that suit it.
    static std::vector<uint32_t> RobotsOf(const Room& room);

private:
    std::string PathOf(uint32_t uin) const;

    const std::string m_directory;
    std::map<uint32_t, Account> m_accounts;
    std::set<uint32_t> m_unreadable;
};

}  // namespace practice
