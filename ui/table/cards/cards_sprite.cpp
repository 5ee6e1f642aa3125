/*
 * Composes a card's picture from a base and smaller parts, or shows a numbered back. Each way of
 * making a card first stores suit, face, back and seat through Prepare, and the drawing methods
 * then choose by them: a valid suit gives a number and suit marks, otherwise a face that is not
 * blank gives a joker, and the rest a back. Hand cards also depend on the seat, as the local
 * player gets the large pictures and other seats the small ones. Parts are placed by the size of
 * the base, so the base picture has to be set before them.
 */
#include "ui/table/cards/cards_sprite.h"

#include <cmath>

#include "game/cards/card.h"
#include "game/settings/settings_records.h"
#include "platform/engine/resources/pictures.h"
#include "ui/table/table_tags.h"

using namespace KT4PDDZ_NAMESPACE;
using engine::Point;

namespace {

constexpr engine::Color kDimmed{123, 123, 123};
constexpr float kBeneathScale = 0.6F;
// In the order of the suit constants from spade to diamond, because SuitPicture uses the distance
// from spade as index.
constexpr const char* kSuitNames[] = {"spade", "heart", "club", "diamond"};

constexpr const char* kHandBase = "card_fg.png";
constexpr const char* kRevealedBase = "outcard_fg.png";
constexpr const char* kPlayedBase = "givecard_fg.png";
constexpr const char* kLargeBacks = "handcard_bg";
constexpr const char* kSmallBacks = "outcard_bg";
constexpr const char* kJokerLetters = "card_shape";
constexpr const char* kJokerFigures = "card_number";

// Pads to two digits: 7 ends in "07.png", 12 in "12.png".
std::string Numbered(const std::string& family, int number) {
    return family + (number < 10 ? "0" : "") + std::to_string(number) + ".png";
}

// A share of a length, in whole points.
float Share(float length, int divisor) {
    // Cuts off the fraction: half of 75 gives 37, not 37.5.
    return std::trunc(length / static_cast<float>(divisor));
}

}  // namespace

CardsSprite* CardsSprite::createGiveCardWithData(int suit, int face, ViewChair seat, int back) {
    auto* card = engine::Make<CardsSprite>();
    // The standard back only fills the field; the picture drawn for a hidden card comes from the
    // `back` passed on below.
    card->Prepare(suit, face, kCardBackStandard, seat);
    card->initGiveCard(back);
    return card;
}

CardsSprite* CardsSprite::createBeneathCardWithData(int suit, int face, int back) {
    auto* card = engine::Make<CardsSprite>();
    card->Prepare(suit, face, back, kLocalView);
    card->initBeneathCard();
    return card;
}

bool CardsSprite::initNormalHandCardWithData(int suit, int face, int back, ViewChair seat) {
    Prepare(suit, face, back, seat);
    DrawHandCard(face != kFaceBlank);
    return true;
}

bool CardsSprite::initMingpaiHandCardWithData(int suit, int face, int back, ViewChair seat) {
    Prepare(suit, face, back, seat);
    // Unlike in a normal hand, a suit alone is enough to show the card's front, even when the face
    // is blank.
    DrawHandCard(HasSuit() || face != kFaceBlank);
    return true;
}

void CardsSprite::setFocused(bool focused) {
    m_focused = focused;
    // Losing the focus therefore also brightens a card that setDisabled had dimmed on its own.
    setDisabled(focused);
}

void CardsSprite::setDisabled(bool disabled) {
    const engine::Color tint = disabled ? kDimmed : engine::kWhite;
    SetColor(tint);
    // The tint reaches only the parts that exist now; parts added later keep their own colour.
    for (Node* part : ChildrenInDrawOrder()) part->SetColor(tint);
}

// The next scene drops the sheet's idle frames as it slides in, and until it is in, the table may still draw cards.
void CardsSprite::Prepare(int suit, int face, int back, ViewChair seat) {
    engine::Pictures::Shared().LoadSheet(kTableSheet);
    m_suit = suit;
    m_face = face;
    m_back = back;
    m_seat = seat;
}

bool CardsSprite::HasSuit() const {
    // Must hold before SuitPicture is called, since the suit is used there as an array index
    // without a check.
    return m_suit >= kSuitSpade && m_suit <= kSuitDiamond;
}

bool CardsSprite::IsJokerFace() const {
    return m_face == kFaceSmallJoker || m_face == kFaceBigJoker;
}

std::string CardsSprite::NumberPicture(const std::string& family) const {
    const bool red = m_suit == kSuitHeart || m_suit == kSuitDiamond;
    // Face 7 of hearts with the family "card_" gives "card_rednumber07.png".
    return Numbered(family + (red ? "rednumber" : "blacknumber"), m_face);
}

std::string CardsSprite::SuitPicture(const std::string& family) const {
    return family + kSuitNames[m_suit - kSuitSpade] + ".png";
}

engine::Sprite* CardsSprite::AddPart(const std::string& picture, float scale) {
    auto* part = AddNew<Sprite>(picture);
    part->SetScale(scale);
    return part;
}

// `revealed` matters for the other seats only.
void CardsSprite::DrawHandCard(bool revealed) {
    // The local player sees his own cards whatever `revealed` says. A seat outside the table draws
    // nothing.
    if (m_seat == kLocalView) {
        if (HasSuit()) return DrawHandSuit();
        if (m_face != kFaceBlank) return DrawHandJoker();
        DrawBack(kLargeBacks, m_back);
    } else if (IsSeat(m_seat)) {
        if (!revealed) return DrawBack(kSmallBacks, m_back);
        if (HasSuit()) return DrawRevealedSuit();
        DrawRevealedJoker();
    }
}

void CardsSprite::DrawHandSuit() {
    SetPicture(kHandBase);
    Sprite* number = AddPart(NumberPicture("card_"));
    number->SetPosition({Share(number->Width(), 2) + 6, Height() - Share(number->Height(), 2) - 6});
    // Placed from the number, which must have its position by then. With a number 30 wide and 40
    // high on a base 150 high, the number sits at (21, 124) and this mark at (14, 98).
    AddPart(SuitPicture("shape_"), 0.4F)->SetPosition(number->GetPosition() - Point(7, number->Height() / 2 + 6));
    AddPart(SuitPicture("shape_"), 1.2F)->SetPosition({Share(Width(), 2) + 10, Share(Height(), 3)});
}

void CardsSprite::DrawHandJoker() {
    // A face that is neither joker leaves the sprite without a picture.
    if (!IsJokerFace()) return;
    SetPicture(kHandBase);
    Sprite* letters = AddPart(Numbered(kJokerLetters, m_face));
    letters->SetPosition({Share(letters->Width(), 2) + 10, Height() - Share(letters->Height(), 2) - 10});
    AddPart(Numbered(kJokerFigures, m_face))->SetPosition({Share(Width() * 2, 3) - 8, Share(Height(), 2) - 10});
}

void CardsSprite::DrawRevealedSuit() {
    SetPicture(kRevealedBase);
    Sprite* number = AddPart(NumberPicture("outcard_"));
    // With no picture for this face, the card stays a bare base without a suit mark.
    if (!number->GetFrame()) return;
    number->SetPosition({number->Width() / 2, Height() - number->Height() / 2 - 3});
    AddPart(SuitPicture("out_shape_"))->SetPosition(GetSize().Center() - Point(2, 7));
}

void CardsSprite::DrawRevealedJoker() {
    SetPicture(kRevealedBase);
    // Any face but the small joker's gets the red picture.
    AddPart(m_face == kFaceSmallJoker ? "outcard_blackJoker.png" : "outcard_redJoker.png")
        ->SetPosition(GetSize().Center());
}

void CardsSprite::initGiveCard(int back) {
    // The suit is tested first, so a suited card never reaches the joker or the back, whatever its
    // face.
    if (HasSuit()) return DrawPlayedSuit();
    if (m_face != kFaceBlank) return DrawPlayedJoker();
    DrawBack(kSmallBacks, back);
}

void CardsSprite::initBeneathCard() {
    initGiveCard(m_back);
    // A bottom card is drawn exactly like a played one and then shrunk as a whole, so the offsets
    // of the played card serve for both.
    SetScale(kBeneathScale);
}

void CardsSprite::DrawPlayedSuit() {
    SetPicture(kPlayedBase);
    Sprite* number = AddPart(NumberPicture("card_"), 0.7F);
    number->SetPosition({Share(number->Width(), 2) + 3, Height() - Share(number->Height(), 2)});
    AddPart(SuitPicture("shape_"), 0.3F)->SetPosition(number->GetPosition() - Point(5, number->Height() / 2));
    const bool heart = m_suit == kSuitHeart;
    AddPart(SuitPicture("shape_"), heart ? 0.6F : 0.5F)
        ->SetPosition({Share(Width() * 2, 3), Share(Height(), heart ? 4 : 3)});
}

void CardsSprite::DrawPlayedJoker() {
    if (!IsJokerFace()) return;
    SetPicture(kPlayedBase);
    Sprite* letters = AddPart(Numbered(kJokerLetters, m_face), 0.6F);
    letters->SetPosition({Share(letters->Width(), 2) + 2, Height() - Share(letters->Height(), 3) - 5});
    AddPart(Numbered(kJokerFigures, m_face), 0.5F)->SetPosition({Share(Width() * 2, 3) - 5, Share(Height(), 2) - 10});
}

void CardsSprite::DrawBack(const std::string& family, int back) {
    // An index outside the range leaves the sprite without a picture instead of asking for one by
    // a wrong name.
    if (back >= 0 && back < kCardBackCount) SetPicture(Numbered(family, back));
}
