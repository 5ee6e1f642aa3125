// The base of the handlers that ask the proxy about a player. They ask only while there is a login module.
#pragma once

#include "hall/api/lumo_login_info.h"
#include "hall/api/nox_logger.h"
#include "hall/core/proxy/handlers/proxy_handler.h"

namespace LxGame {

template <class HandlerInterface, class EventInterface, ProxyCommand Command>
class PlayerQueryHandler : public ProxyHandler<HandlerInterface, EventInterface, Command, ProxyService::PlayerData> {
protected:
    // Sends the fields as one request about the account `uin`, and traces it under `name`.
    template <class... Fields>
    void Ask(const char* name, uint32_t uin, Fields... fields) {
        if (!FindHallModule<ILumoLoginInfo>()) return;
        const bool sent = this->StartRequest().Encode(fields...) && this->SendRequest();
        GetNoxLoggerInstance()->OutputTraceLog("Start %s %s. UIN = %u", name, sent ? "Success" : "Failed", uin);
    }
};

}  // namespace LxGame
