// Selecting cards of the local hand: by tap, by slide and by hint.
#include <algorithm>

#include "game/sound/sound_mgr.h"
#include "ui/table/cards/cards_layer.h"
#include "ui/table/table_tags.h"

using engine::Point;

namespace {

constexpr const char* kToggleSound = "choupai.ogg";

// A card's right edge belongs to its neighbour, so that a point never hits two cards.
bool Touches(const engine::Rect& card, Point from, Point to) {
    // Sorting the two ends makes a slide to the left work like one to the right. For a tap both
    // ends are the same point.
    const auto [left, right] = std::minmax(from.x, to.x);
    const auto [bottom, top] = std::minmax(from.y, to.y);
    // With a card from x 100 to 130, a tap at 130 misses it, as 130 < 130 fails, and hits the
    // neighbour that begins at 130.
    return right >= card.x && left < card.Right() && top >= card.y && bottom <= card.Top();
}

bool IsSameCard(const _tagCard& a, const _tagCard& b) {
    return a.suit == b.suit && a.face == b.face && a.kind == b.kind && a.level == b.level;
}

void Deselect(const std::vector<CardsSprite*>& cards) {
    for (CardsSprite* card : cards) {
        // This also takes the dimming away, so a caller that wants the cards dimmed must do that
        // afterwards. The cards do not move until they are placed again.
        card->setFocused(false);
        card->SetSelected(false);
    }
}

}  // namespace

std::vector<CardsSprite*> CardsLayer::HandSprites(ViewChair seat) const {
    std::vector<CardsSprite*> cards;
    if (const Node* hand = Container(table_tag::kFirstHand + seat)) {
        // The place in the draw order is the card's index in the hand, on which the selection
        // rests. The cast requires that a hand container holds nothing but CardsSprite nodes.
        for (Node* card : hand->ChildrenInDrawOrder()) cards.push_back(static_cast<CardsSprite*>(card));
    }
    return cards;
}

engine::Rect CardsLayer::getSelfPokerVisibleRect(int count, int index, bool raised) const {
    return VisibleRectInLocalHand(m_winSize, {kLocalView, count, index, raised});
}

void CardsLayer::PlaceAsLocalHand(const std::vector<CardsSprite*>& cards) {
    const auto count = static_cast<int>(cards.size());
    for (int index = 0; CardsSprite * card : cards) {
        // A raised card gets its raised place here, so this must run after any change of
        // selection.
        card->SetPosition(m_cursor.PlaceOf({kLocalView, count, index++, card->IsSelected()}));
    }
}

void CardsLayer::FocusCardsBetween(Point from, Point to) {
    const std::vector<CardsSprite*> cards = HandSprites(kLocalView);
    const auto count = static_cast<int>(cards.size());
    for (int index = 0; CardsSprite * card : cards) {
        // Every card is tested anew against the whole stretch from the first touch, so a fast
        // slide skips no card and sliding back releases the cards it leaves.
        card->setFocused(Touches(getSelfPokerVisibleRect(count, index++, card->IsSelected()), from, to));
    }
}

bool CardsLayer::OnTouchBegan(const engine::Touch& touch) {
    m_touchStart = ToLocal(touch.location);
    // Touches are refused during the deal because the hand is still unsorted, and selections are
    // read by sorted places.
    if (m_dealTicks > 0 || m_trustee || !m_localHandWasDrawn) return false;
    FocusCardsBetween(m_touchStart, m_touchStart);
    return true;
}

// Trustee play may begin while the finger is down.
void CardsLayer::OnTouchMoved(const engine::Touch& touch) {
    if (!m_trustee) FocusCardsBetween(m_touchStart, ToLocal(touch.location));
}

void CardsLayer::OnTouchEnded(const engine::Touch& /*touch*/) {
    const std::vector<CardsSprite*> cards = HandSprites(kLocalView);
    for (CardsSprite* card : cards) {
        if (!card->IsFocused()) continue;
        m_logic->GetSoundMgr()->PlayGameSound(kToggleSound, true);
        // Each touched card flips on its own: a slide over one raised and two lowered cards leaves
        // one lowered and two raised.
        card->SetSelected(!card->IsSelected());
        card->setFocused(false);
    }
    PlaceAsLocalHand(cards);
}

void CardsLayer::OnTrustee(bool on) {
    m_trustee = on;
    const std::vector<CardsSprite*> cards = HandSprites(kLocalView);
    // Deselecting comes before dimming, because dropping the focus resets the tint. It also leaves
    // a touch in progress with no focused card to toggle when it ends.
    Deselect(cards);
    for (CardsSprite* card : cards) card->setDisabled(on);
    PlaceAsLocalHand(cards);
}

void CardsLayer::SetSelectedHandCards(ViewChair seat, const STRUCT_CARD_SET& hand, std::span<const CardByte> cards) {
    if (!IsSeat(seat)) return;
    LxGame::CCardsSet wanted;
    wanted.AddCards(cards);
    // The hand is put into drawing order first, so that index n in it is the card of sprite n. An
    // empty list of cards just lowers the whole hand.
    SetSelectedCards(seat, InDrawingOrder(seat, hand).GetCards(), wanted.GetCards());
    PlaceAsLocalHand(HandSprites(seat));
}

// Two decks are in play: a card that is named twice selects both of its copies.
void CardsLayer::SetSelectedCards(ViewChair seat, std::span<const _tagCard> hand, std::span<const _tagCard> cards) {
    const std::vector<CardsSprite*> sprites = HandSprites(seat);
    Deselect(sprites);
    for (const _tagCard& card : cards) {
        for (size_t index = 0; index < std::min(hand.size(), sprites.size()); ++index) {
            // Skipping raised sprites makes the second copy count: for a hand of 5, 5, 7 and a
            // wish for 5, 5, the first pass takes index 0 and the second index 1. A card that the
            // hand lacks is passed over.
            if (sprites[index]->IsSelected() || !IsSameCard(hand[index], card)) continue;
            sprites[index]->SetSelected(true);
            break;
        }
    }
}

std::vector<int> CardsLayer::GetSelectedCardsIndex() const {
    std::vector<int> indices;
    for (int index = 0; const CardsSprite* card : HandSprites(kLocalView)) {
        if (card->IsSelected()) indices.push_back(index);
        ++index;
    }
    return indices;
}

void CardsLayer::GetSelectedHandCards(ViewChair seat, const STRUCT_CARD_SET& hand, STRUCT_CARD_SET& out) const {
    if (!IsSeat(seat)) return;
    const LxGame::CCardsSet ordered = InDrawingOrder(seat, hand);
    for (int index : GetSelectedCardsIndex()) {
        // An index past the end of the given hand yields no card and is skipped.
        if (const _tagCard* card = ordered.Card(index)) out.AddCard(*card);
    }
}
