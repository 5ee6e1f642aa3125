// A base that gives a module or a layer the table's records. The pointers are null while it is unbound.
#pragma once

#include "game/round/records/game_info_mgr.h"
#include "game/round/records/user_info_mgr.h"

namespace KT4PDDZ_NAMESPACE {

class CDataVister {
public:
    bool InitDataVister(IGameLogic& logic);
    void FinalizeDataVister();

protected:
    ~CDataVister() = default;

    // Whether the local player may see the faces of that seat's cards.
    bool IsCardCanSee(ViewChair view) const;

    STRUCT_GAMECFG_COMM* m_config = nullptr;
    STRUCT_GAMESTATUS_CLIENT* m_status = nullptr;
    CUserInfoMgr* m_seats = nullptr;
};

}  // namespace KT4PDDZ_NAMESPACE
