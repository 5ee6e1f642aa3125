// A node that shows a picture, anchored at its centre.
#pragma once

#include <string>

#include "platform/engine/nodes/node.h"
#include "platform/engine/resources/frame.h"

namespace engine {

class Sprite : public Node {
public:
    // These give null when the picture is missing.
    static Sprite* FromFrame(const std::string& frameName);
    static Sprite* FromImage(Image* image);

    // Without a frame a sprite has size 0.
    explicit Sprite(Frame* frame = nullptr);
    // The frame or else the file of that name; the sprite stays empty when there is neither.
    explicit Sprite(const std::string& picture);

    Frame* GetFrame() const { return m_frame; }
    // Empty without a frame.
    std::string PictureName() const;
    // These three give the sprite the size of its new picture.
    void SetFrame(Frame* frame);
    void SetPicture(const std::string& picture);
    void SetImage(Image* image);

    // Mirrors the picture in place, but not the children.
    void SetFlippedX(bool flipped) { ChangeShown(m_flippedX, flipped); }
    void SetFlippedY(bool flipped) { ChangeShown(m_flippedY, flipped); }
    bool IsFlippedX() const { return m_flippedX; }
    bool IsFlippedY() const { return m_flippedY; }

protected:
    void Paint(Painter& painter, int opacity) override;

private:
    Ref<Frame> m_frame;
    bool m_flippedX = false;
    bool m_flippedY = false;
};

// A group of sprites, nested to any depth, that are cut from one picture. It keeps that picture in memory.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(const std::string& fileName);

private:
    Ref<Frame> m_picture;
};

}  // namespace engine
