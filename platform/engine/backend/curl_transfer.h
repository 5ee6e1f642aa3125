// One HTTP exchange through libcurl.
#pragma once

#include <stop_token>

#include "platform/engine/net/http_client.h"

namespace engine {

// Once on the main thread, before the first transfer.
void InitialiseCurl();

// Blocks until the exchange ends, times out or is told to stop.
HttpResponse Transfer(const HttpRequest& request, const std::stop_token& stop);

}  // namespace engine
