// The items that the client fetches at login: the server list, the game's XML file and the online numbers.
#pragma once

#include "practice/net/packet_server.h"

namespace practice {

// A file comes without its contents when the hash in the request shows that the client has it.
Body DirectoryAnswer(const Request& request);

}  // namespace practice
