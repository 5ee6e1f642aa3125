/*
 * Shows one frame, whichever way it was given: names are looked up in Pictures, images are wrapped
 * in a new Frame, and both end in SetFrame. That is the one place where the frame and the node's
 * size change together. Paint reads the frame back and mirrors it by transforms, so the frame
 * itself can be shared between sprites.
 */
#include "platform/engine/nodes/sprite.h"

#include "platform/engine/drawing/painter.h"
#include "platform/engine/resources/pictures.h"

namespace engine {
namespace {

Sprite* SpriteOrNull(Frame* frame) {
    return frame ? Make<Sprite>(frame) : nullptr;
}

}  // namespace

Sprite* Sprite::FromFrame(const std::string& frameName) {
    return SpriteOrNull(Pictures::Shared().FindFrame(frameName));
}

Sprite* Sprite::FromImage(Image* image) {
    return SpriteOrNull(image ? Make<Frame>(image) : nullptr);
}

Sprite::Sprite(Frame* frame) {
    SetAnchor(kCenter);
    SetFrame(frame);
}

Sprite::Sprite(const std::string& picture) : Sprite(Pictures::Shared().Find(picture)) {}

std::string Sprite::PictureName() const {
    return m_frame ? m_frame->Name() : std::string();
}

void Sprite::SetFrame(Frame* frame) {
    if (m_frame != frame) NoteStageChange();
    m_frame = frame;
    // Done for an unchanged frame too, so setting the same frame again undoes a size set by hand.
    SetSize(frame ? frame->GetSize() : Size());
}

void Sprite::SetPicture(const std::string& picture) {
    SetFrame(Pictures::Shared().Find(picture));
}

void Sprite::SetImage(Image* image) {
    SetFrame(image ? Make<Frame>(image) : nullptr);
}

void Sprite::Paint(Painter& painter, int opacity) {
    if (!m_frame) return;
    const Size size = m_frame->GetSize();
    const Painter::Scope scope(painter);
    // The shift brings the mirrored picture back over its own area: at a width of 40, x = 10 goes
    // to -10 and then to 30.
    if (m_flippedX) painter.Apply({.a = -1, .tx = size.width});
    if (m_flippedY) painter.Apply({.d = -1, .ty = size.height});
    painter.DrawFrame(*m_frame, {}, GetColor(), opacity);
}

SpriteBatch::SpriteBatch(const std::string& fileName) : m_picture(Pictures::Shared().LoadFile(fileName)) {}

}  // namespace engine
