/*
 * Builds one row of up to six faces and tracks which one a finger is on. AddFace tags the back of
 * each face; OnTouchBegan copies the tag of the back that was hit to the row itself, where it
 * stays after the touch. Focus moves one shared highlight picture, so at most one face in a row is
 * lit.
 */
#include "ui/table/chat/chat_face_cell_items_sprite.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kRowLine = "chat_item_back_line.png";
constexpr const char* kColumnLine = "chat_item_back_line_face_v.png";

constexpr int kColumnWidth = 96;
constexpr int kColumnLineOffset = -2;
constexpr Point kFaceOffset{15, 50};
constexpr int kFocusTag = 0;

enum Depth : int { kBackZ = 4, kFocusZ = 5, kFaceZ = 8, kRowLineZ = 10, kColumnLineZ = 20 };

}  // namespace

ChatFaceCellItemsSprite::ChatFaceCellItemsSprite(float width, float height, int row) : ScrollPageItem(width, height) {
    AddPicture(kRowLine, {0, height}, kRowLineZ);
    AddPicture(kRowLine, {0, row == kRowCount - 1 ? 0 : -1}, kRowLineZ);
    m_focus = AddPicture("chat_item_face_focus.png", {}, kFocusZ);
    m_focus->SetTag(kFocusTag);
    m_focus->SetVisible(false);
    TouchDispatcher::Shared().Add(this, MyTableView::kTouchPriority, Swallow::No);

    const int firstFace = row * kFacesPerRow;
    // The last row may hold fewer than six faces. Its last face still gets a line on its right,
    // which only the sixth column goes without.
    const int faces = std::min(kFacesPerRow, chat::kFaceCount - firstFace);
    for (int column = 0; column < faces; ++column) {
        AddFace(firstFace + column, column);
        if (const int next = column + 1; next < kFacesPerRow) {
            AddPicture(kColumnLine, {next * kColumnWidth + kColumnLineOffset, 0}, kColumnLineZ);
        }
    }
}

Sprite* ChatFaceCellItemsSprite::AddPicture(const std::string& picture, Point corner, int z) {
    auto* sprite = Make<Sprite>(picture);
    sprite->PlaceAt(corner, kBottomLeft);
    AddChild(sprite, z);
    return sprite;
}

void ChatFaceCellItemsSprite::AddFace(int face, int column) {
    Sprite* back = AddPicture("chat_item_face_select_back.png", {column * kColumnWidth, 0}, kBackZ);
    // Starts at 1, so no back shares kFocusTag: row 2 begins with face 12, tag 13.
    back->SetTag(face + 1);
    m_backs.push_back(back);

    auto* picture = Make<Sprite>(chat::FacePicture(face));
    picture->SetPosition(kFaceOffset +
                         Point(back->X() + (back->Width() - picture->Width()) / 2, -picture->Height() / 2));
    AddChild(picture, kFaceZ);
}

bool ChatFaceCellItemsSprite::OnTouchBegan(const Touch& touch) {
    const auto hit = std::ranges::find_if(m_backs, [&](const Node* back) { return back->IsHitBy(touch.location); });
    Focus(hit == m_backs.end() ? nullptr : *hit);
    // Has to follow Focus, which sets m_focusedBack. A miss also overwrites the tag of an earlier
    // touch.
    SetTag(m_focusedBack ? m_focusedBack->Tag() : kNoTag);
    return m_focusedBack != nullptr;
}

void ChatFaceCellItemsSprite::OnTouchMoved(const Touch& touch) {
    // Sliding off the face takes the highlight away for the rest of the touch, but leaves the
    // row's tag.
    if (m_focusedBack && !m_focusedBack->IsHitBy(touch.location)) Focus(nullptr);
}

void ChatFaceCellItemsSprite::Focus(Node* back) {
    m_focusedBack = back;
    m_focus->SetVisible(back != nullptr);
    // Both pictures come from AddPicture with the same corner anchor, so the back's position fits
    // the highlight unchanged.
    m_focus->SetPosition(back ? back->GetPosition() : Point());
}
