// The request that takes a player's feedback to the support site.
#pragma once

#include <optional>
#include <string>

#include "platform/engine/net/http_client.h"

namespace help {

// In the name of the account that logged in last; nothing when no account is saved.
std::optional<engine::HttpRequest> MakeFeedbackPost(const std::string& typed);

}  // namespace help
