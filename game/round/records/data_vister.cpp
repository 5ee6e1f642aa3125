/*
 * Lends a module the table's configuration, status and seat records, and decides from them whose
 * card faces the local player may see.
 */
#include "game/round/records/data_vister.h"

namespace KT4PDDZ_NAMESPACE {

bool CDataVister::InitDataVister(IGameLogic& logic) {
    m_config = logic.GetGameInfoMgr()->GetGameCfgClient();
    m_status = logic.GetGameInfoMgr()->GetGameStatusClient();
    m_seats = logic.GetUserInfoMgr();
    return true;
}

void CDataVister::FinalizeDataVister() {
    m_config = nullptr;
    m_status = nullptr;
    m_seats = nullptr;
}

bool CDataVister::IsCardCanSee(ViewChair view) const {
    if (view == kLocalView || m_seats->IsLocalAdminViewer()) return true;
    // The IsSeat test keeps a view of kNoChair from matching an undecided landlord, whose view is
    // kNoChair too.
    return m_status->showCards != ENM_MINGPAI_STATUS::None && IsSeat(view) &&
           view == m_seats->ViewOf(m_status->landlordChair);
}

}  // namespace KT4PDDZ_NAMESPACE
