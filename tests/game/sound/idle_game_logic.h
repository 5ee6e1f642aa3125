// A game logic that has nothing and does nothing, for a test to override the few operations that it needs.
#pragma once

#include "game/hub/game_logic.h"

namespace KT4PDDZ_NAMESPACE {

// Operations with a result return null, false or kNoChair, and the rest have empty bodies. A test
// derives from this and overrides what the code under test really uses. An operation that
// IGameLogic leaves pure needs an override here too, or the derived test classes become abstract
// and cannot be created.
class IdleGameLogic : public IGameLogic {
public:
    virtual ~IdleGameLogic() = default;

    void Initialize() override {}
    void Finalize() override {}
    void OnPause() override {}
    void OnResume() override {}
    // The managers are null rather than empty objects, so a module that uses one needs a derived
    // class that supplies it.
    CEvtProcesser* GetEvtProcesser() override { return nullptr; }
    CClock* GetClock() override { return nullptr; }
    CSoundMgr* GetSoundMgr() override { return nullptr; }
    CUserInfoMgr* GetUserInfoMgr() override { return nullptr; }
    CGameInfoMgr* GetGameInfoMgr() override { return nullptr; }
    LxGame::IUserManager* GetUserMgr() override { return nullptr; }
    LxGame::IGameProcess* GetGameProcess() override { return nullptr; }
    void OnErrorMsg(const LxGame::TCMD_HEADER&, const char*, long) override {}
    void OnErrorLogic(const char*, long) override {}
    // The listener is not kept, so nothing is delivered to it. A test that wants to send it
    // messages has to store the reference in its own override.
    void RegOtherMessageListener(IOtherMsgListener&) override {}
    void UnRegOtherMessageListener(IOtherMsgListener&) override {}
    void RegGameMessageListener(IGameMessageListener&) override {}
    void UnRegGameMessageListener(IGameMessageListener&) override {}
    void RegSDKEvtListener(ISDKEvtListener&) override {}
    void UnRegSDKEvtListener(ISDKEvtListener&) override {}
    // Messages sent are dropped without a trace; a test that checks outgoing traffic must record
    // them itself.
    void SendSDKGameMsg(LxGame::MsgBytes) override {}
    void SendGameMsg(LxGame::MsgBytes) override {}
    void SendChatMsg(LxGame::MsgBytes) override {}
    void SendOtherMsg(long, LxGame::MsgBytes) override {}
    void InitBeforeDeal() override {}
    bool IsLocalChair(Chair) override { return false; }
    bool IsViewChairEnemy(ViewChair) override { return false; }
    bool IsViewChairDizhu(ViewChair) override { return false; }
    // With kNoChair there is no turn order. Code that walks round the table needs both directions
    // overridden so that they agree.
    Chair GetChairPreTurn(Chair) override { return kNoChair; }
    Chair GetChairNextTurn(Chair) override { return kNoChair; }
    void Login(const char*, const char*, unsigned) override {}
    void LoginOut() override {}
    void CancelLogin() override {}
    void SendVerifyCode(const char*) override {}
    void RefreshVerifyCode() override {}
    // The pointer is neither read nor freed, so it stays with the caller.
    void ReportStatisticInfo(tagStatisticInfo*) override {}
    void RequsetEnterGame(int) override {}
    void RequestExitGame() override {}
    void RequestExitToEnterAgain() override {}
    // Requests get no reply and raise no event, so the test has to fire whatever would follow from
    // them.
    void SetGameReady() override {}
    void StartGame() override {}
    void DoChangeTable() override {}
    void ChangeTableRequest() override {}
    void RecommandJumpRequest() override {}
    void RecommandJumpCancelRequest() override {}
    void RecommandJumpActAccept() override {}
    void RecommandJumpActClose() override {}
    void DealEnd() override {}
    void CallRequest(bool) override {}
    void RobRequest(bool) override {}
    void RiseRequest(bool) override {}
    void MingpaiRequest() override {}
    void GiveCard(int) override {}
    void TrusteeRequest() override {}
    void TrusteeCancelRequesr() override {}
    void SendSoundRequest(int, std::string_view) override {}
    void RequestBuy(int, float, bool, unsigned, uint32_t) override {}
    void RequestMoneyByUserID(uint32_t) override {}
    void RequestVipInfoByUserID(uint32_t) override {}
    void RequestUserDetails(uint32_t) override {}
    void RequestUserBgDetails(uint32_t) override {}
    void ResFetchMissionStatus() override {}
    void ResSubmitMisson() override {}
    bool HasDamagedFiles() override { return false; }
    void ConnectProxyAgain() override {}
    bool IsProxyGivenUp() const override { return false; }
};

}  // namespace KT4PDDZ_NAMESPACE
