// Draws every card of the table: the hands, the played cards, the bottom cards and the deal. It also lets the local
// player select cards.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "ui/base/base_layer.h"
#include "ui/table/cards/cards_sprite.h"
#include "ui/table/cards/position.h"

class CardsLayer : public BaseLayer {
public:
    static CardsLayer* Create(BaseScene* scene) { return engine::Create<CardsLayer>(scene); }
    using BaseLayer::init;
    bool init(BaseScene* scene) override;

    // Without `force`, nothing is redrawn while the cards are being dealt.
    void notify_refresh_handcards(ViewChair seat, const STRUCT_CARD_SET& cards, bool force);
    void notify_refresh_beneathcards(const STRUCT_CARD_SET& cards, bool force);
    // Null clears the seat's played cards.
    void notify_refresh_givecards(ViewChair seat, const STRUCT_CARD_SET* cards);
    void ClearAllCards();

    engine::Point getGivecardPosition(int count, ViewChair seat, int index) const;
    engine::Point getBeneathPosition(int index) const;
    engine::Rect getSelfPokerVisibleRect(int count, int index, bool raised) const;

    // Raises exactly these cards, as far as the hand holds them.
    void SetSelectedHandCards(ViewChair seat, const STRUCT_CARD_SET& hand, std::span<const CardByte> cards);
    // Appends the raised cards to `out`.
    void GetSelectedHandCards(ViewChair seat, const STRUCT_CARD_SET& hand, STRUCT_CARD_SET& out) const;

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMoved(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    void OnDealStart() override;
    void OnPlayerMingpai(ViewChair view, ENM_MINGPAI_STATUS status) override;
    void OnDizhuDefined() override;
    void OnPlayerGiveCard(ViewChair view, ENM_GIVECARD_ACT act, const STRUCT_CARD_HAND* hand,
                          const STRUCT_CARD_SET* cardsLeft) override;
    void OnPlayerGiveCardFailed(ViewChair view, ENM_GIVECARD_FAILED_REASON reason,
                                const STRUCT_CARD_HAND* hand) override;
    void OnTrustee(bool on) override;
    void OnSynchroGameMsg(const TCMD_COMM_SC_SYNCHRO_GAME* snapshot) override;
    void OnLayerEvent(LayerEvent event, unsigned parameter) override;
    void OnRoomEvent(ENM_ROOM_EVENT event) override;
    void OnPlayerReady(Chair chair) override;
    void OnLogicGameEnd(const LxGame::TCMD_NOTIFY_GAME_END* notice) override;
    void OnBalanceNormalEnd(bool localWon, const TCMD_BALANCE_SC_NORMALEND* message) override;
    void OnBalanceUserExit(const TCMD_BALANCE_SC_USEREXIT* message) override;
    void OnMessageBoxEvent(int boxId, BoxAnswer answer) override;

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    // Nodes and redrawing: cards_layer.cpp.
    engine::Node* AddContainer(int tag, int z);
    engine::Node* Container(int tag) const;
    // Gives the container, or null when there is none.
    engine::Node* EmptyContainer(int tag);
    void resetUiContainer();
    void init_handcards_number();
    void update_handcards_number(ViewChair seat, engine::Point position, int index, bool show);
    void HideCardCount(ViewChair seat);
    void AddHandCard(engine::Node& hand, const Position::Slot& slot, bool turned);
    void RedrawHandFromRecord(ViewChair seat);
    LxGame::CCardsSet InDrawingOrder(ViewChair seat, const STRUCT_CARD_SET& cards) const;
    ViewChair LandlordView() const { return m_seats->ViewOf(m_status->landlordChair); }
    bool IsShownFaceUp(ViewChair seat) const;

    // Selection: cards_layer_selection.cpp.
    std::vector<CardsSprite*> HandSprites(ViewChair seat) const;
    void FocusCardsBetween(engine::Point from, engine::Point to);
    void PlaceAsLocalHand(const std::vector<CardsSprite*>& cards);
    void SetSelectedCards(ViewChair seat, std::span<const _tagCard> hand, std::span<const _tagCard> cards);
    std::vector<int> GetSelectedCardsIndex() const;

    // The deal and the bottom cards: cards_layer_deal.cpp.
    bool TakeDealtHands();
    engine::Node* FreshDealContainer();
    engine::Sprite* AddBack(engine::Node& container, engine::Point position, int z, int tag);
    void initDealAnimationContainer();
    void OnDealAnimationStart();
    void OnDealDownAnimationCallBack(engine::Node& flyer) { OnFlightLanded(kLocalView, flyer); }
    void OnDealRightAnimationCallBack(engine::Node& flyer) { OnFlightLanded(kRightView, flyer); }
    void OnDealUpAnimationCallBack(engine::Node& flyer) { OnFlightLanded(kTopView, flyer); }
    void OnDealLeftAnimationCallBack(engine::Node& flyer) { OnFlightLanded(kLeftView, flyer); }
    void OnFlightLanded(ViewChair seat, engine::Node& flyer);
    void OnRefreshHandcards(ViewChair seat, int index);
    void StopDeal();
    void OnDealAnimationEnd(bool showCards);
    void OnBeneathcardsUnfold();
    void OnBeneathcardsFlayaway();
    void OnRemoveBeneathcardsSprites(engine::Node* back);

    bool m_trustee = false;
    bool m_leaving = false;  // The player has confirmed that he leaves, which freezes the deal.
    bool m_localHandWasDrawn = false;
    int m_back = 0;
    std::array<LxGame::CCardsSet, kSeatCount> m_seatCards;  // As last drawn or dealt, in that order.
    Position m_cursor;
    engine::Point m_touchStart;

    int m_dealTicks = 0;  // 0 unless the deal is running.
    std::array<int, kSeatCount> m_dealt{};
    int m_turnedCardIndex = kCardNotFound;
    ViewChair m_turnedCardSeat = kNoChair;
    std::vector<engine::Action> m_dealFlights;  // By view seat.
};
