// Everything that a scene hears and passes on to its layers. Every hook does nothing until it is overridden.
#pragma once

#include "game/hub/screens/message_box_ids.h"
#include "game/round/events/hall_events.h"
#include "game/round/events/round_events.h"
#include "game/round/messages/table_messages.h"
#include "ui/base/screen_ids.h"

// The screens speak of the game's records and events throughout.
using namespace KT4PDDZ_NAMESPACE;

class ScreenEvents : public IEvtLogin,
                     public IEvtJumpScene,
                     public IEvtRoom,
                     public IEvtGameProcess,
                     public IEvtUserMgr,
                     public IEvtDeal,
                     public IEvtMingPai,
                     public IEvtCall,
                     public IEvtRob,
                     public IEvtRise,
                     public IEvtGiveCard,
                     public IEvtBalance,
                     public IEvtLastHandTask,
                     public IEvtSitDown {
public:
    // From the layers and the message boxes.
    virtual void OnLayerEvent(LayerEvent /*event*/, unsigned /*parameter*/) {}
    virtual void OnMessageBoxEvent(int /*boxId*/, BoxAnswer /*answer*/) {}
    virtual void OnPlayerInfoEvent(ViewChair /*view*/) {}
    virtual void OnBuyPropsEvent() {}
    virtual void OnHelpEvent() {}
    virtual void OnSettingClickEvent() {}

    // From the game logic, through CUICtrl.
    virtual void OnTrustee(bool /*on*/) {}
    virtual void OnDizhuDefined() {}
    virtual void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* /*snapshot*/) {}
    virtual void OnUserExit(uint32_t /*uin*/) {}
};
