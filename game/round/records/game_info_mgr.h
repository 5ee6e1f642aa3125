// Owns the table's configuration and status records.
#pragma once

#include "game/round/records/game_config.h"
#include "game/round/records/game_status.h"

namespace KT4PDDZ_NAMESPACE {

class CGameInfoMgr {
public:
    STRUCT_GAMECFG_COMM* GetGameCfgClient() { return &m_config; }
    STRUCT_GAMESTATUS_CLIENT* GetGameStatusClient() { return &m_status; }

private:
    STRUCT_GAMECFG_COMM m_config;
    STRUCT_GAMESTATUS_CLIENT m_status;
};

}  // namespace KT4PDDZ_NAMESPACE
