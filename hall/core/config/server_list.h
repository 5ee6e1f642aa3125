// The main-server address book, "newsvrlist.ini".
#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/bytes.h"
#include "hall/api/mix_data_manager.h"

namespace LxGame {

struct MainServerList {
    int maxRetryIp = 5;
    std::map<int16_t, _tagServerNode2> servers;
};

// Nothing when the file cannot be opened.
std::optional<MainServerList> ReadMainServerList(const std::string& path);
// The same from the file's text.
std::optional<MainServerList> ParseMainServerList(common::ByteView text);

}  // namespace LxGame
