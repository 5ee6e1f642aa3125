// One card on the table: a base picture with its rank and suit pictures as children, or a back.
#pragma once

#include "game/round/records/chairs.h"
#include "platform/engine/nodes/sprite.h"

class CardsSprite : public engine::Sprite {
public:
    using ViewChair = KT4PDDZ_NAMESPACE::ViewChair;

    // A card of face 0 is hidden, and shows the back of that index.
    static CardsSprite* createGiveCardWithData(int suit, int face, ViewChair seat, int back);
    static CardsSprite* createBeneathCardWithData(int suit, int face, int back);
    bool initNormalHandCardWithData(int suit, int face, int back, ViewChair seat);
    // A card of a hand that is shown face up.
    bool initMingpaiHandCardWithData(int suit, int face, int back, ViewChair seat);

    int Suit() const { return m_suit; }
    int Face() const { return m_face; }

    // Raised for playing.
    bool IsSelected() const { return m_selected; }
    void SetSelected(bool selected) { m_selected = selected; }
    // Dimmed under the finger.
    bool IsFocused() const { return m_focused; }
    void setFocused(bool focused);
    // Dims the card without remembering it.
    void setDisabled(bool disabled);

private:
    void Prepare(int suit, int face, int back, ViewChair seat);
    bool HasSuit() const;
    bool IsJokerFace() const;
    std::string NumberPicture(const std::string& family) const;
    std::string SuitPicture(const std::string& family) const;
    engine::Sprite* AddPart(const std::string& picture, float scale = 1);

    void DrawHandCard(bool revealed);
    void DrawHandSuit();
    void DrawHandJoker();
    void DrawRevealedSuit();
    void DrawRevealedJoker();
    void initGiveCard(int back);
    void initBeneathCard();
    void DrawPlayedSuit();
    void DrawPlayedJoker();
    void DrawBack(const std::string& family, int back);

    int m_back = 0;
    int m_face = 0;
    int m_suit = 0;
    ViewChair m_seat = 0;
    bool m_selected = false;
    bool m_focused = false;
};
