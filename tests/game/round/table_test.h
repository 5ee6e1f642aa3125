// A table with the local player on chair 2, so that chairs 3, 0 and 1 are the view chairs 1, 2 and 3. The messages are
// written out byte by byte, independently of the records that read them.
#pragma once

#include "game/round/balance/comm_balance.h"
#include "tests/support/game/hub_test.h"

namespace test {

class TableTest : public HubTest {
protected:
    static constexpr int kMe = 2;
    static constexpr const char* kMyCards = "22 AA KKK QQ JJ TT 9999 88 77 5 4 33";
    static constexpr const char* kBottom = "W w A Q 6666";
    static constexpr int kTurnedCard = 0x48;  // an eight; chair 0 holds it

    TableTest() {
        SeatPlayers(kMe);
        Forget();
    }

    void Deal() {
        Receive(100, 0, Body{25, 25, 25, 25, 0, 0, 25, 0, 8, 0, kTurnedCard}.Zeros(16).Cards(kBottom).Cards(kMyCards));
    }
    void StartDoubling(int landlord) {
        Deal();
        Receive(107, 0, {landlord});
        Receive(103, 0, {255, 255, 255, 255});
    }
    // Up to the landlord's first turn.
    void StartPlay(int landlord) {
        StartDoubling(landlord);
        Logic().RiseRequest(false);
        Turn(landlord);
        Forget();
    }

    void Turn(int chair) { Receive(105, 0, {chair}); }
    void Act(int chair, int act, std::string_view faces = "") {
        Receive(105, 1, Body{chair}.Text(ActBody(act, faces)));
    }
    void TurnAndPlay(int chair, std::string_view faces) {
        Turn(chair);
        Act(chair, faces.empty() ? 1 : 2, faces);
    }
    void OthersPass() {
        for (const int chair : {3, 0, 1}) TurnAndPlay(chair, "");
    }
    void Play(std::string_view faces) {
        ui.selected = Cards(faces);
        Logic().GiveCard(2057);
    }

    void SwapSides() {
        CUserInfoMgr& seats = *Logic().GetUserInfoMgr();
        seats.OnChangeSettingClockWise();
        const SwappedSeats swapped{seats.GetPlayerInfoByViewChair(1), seats.GetPlayerInfoByViewChair(3)};
        Logic().GetEvtProcesser()->ProcessEvt(&IEvtSetting::OnSettingChangeClockWise, swapped);
    }

    static std::string ActBody(int act, std::string_view faces) {
        const STRUCT_CARD_HAND hand = Hand(faces);
        Body body{act};
        body.Zeros(16).Int(static_cast<int>(hand.type)).Bytes({hand.cards.count});
        return std::string(common::AsText(body.Text(common::AsText(hand.cards.Cards())).bytes));
    }
    static std::string PlayRequest(int act, std::string_view faces = "") {
        return Wire(105, 100, Body().Text(ActBody(act, faces)));
    }

    // The 45 status bytes, with the bottom cards and the turned card of Deal.
    static std::string StatusBytes(int phase, int landlord, int toBeat, int turn) {
        Body status{phase, 0, 0, 0, landlord, landlord, 0, kTurnedCard, 0, 8};
        return std::string(common::AsText(status.Cards(kBottom).Zeros(25).Bytes({toBeat, turn}).bytes));
    }
    // Up to the seat entries.
    static Body Snapshot(int phase, int landlord, int toBeat, int turn) {
        return Body().Zeros(17).Text(StatusBytes(phase, landlord, toBeat, turn));
    }

    // Every rule multiplies: by 4 and 2 for showing, 2 for a rob and a double, 2, 3 and 4 for bombs, 5 for a spring.
    void Configure() {
        Body config{3};
        config.Int(2).Int(-1).Int(5).Int(11).Int(12).Int(13).Int(3).Int(20).Int(100).Int(15).Int(1).Int(3000).Zeros(20);
        for (const int factor : {4, 2, 2, 2, 2, 3, 4, 5}) config.Int(1).Int(factor).Int(0);
        Receive(52, 0, config.Zeros(21));
    }
    STRUCT_COMM_BALANCE_RET Multiples(bool landlordWon) {
        CCommBalance balance;
        EXPECT_TRUE(balance.InitCommBalance(Logic().GetGameInfoMgr()->GetGameCfgClient(), &Status(),
                                            &Status().lastHandTask, Logic().GetUserInfoMgr()->GetSeatsByChair()));
        EXPECT_TRUE(balance.CountMult(true, landlordWon));
        return balance.GetBalanceRet();
    }
};

}  // namespace test
