// UTF-8 text in an outline font, anchored at its centre, white until SetColor.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/nodes/node.h"
#include "platform/engine/resources/frame.h"

namespace engine {

class Font;

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

class Label : public Node {
public:
    // The font is the resource "fonts/<name>.ttf" or else the default font.
    Label(std::string text, const std::string& fontName, float fontSize);

    // The size that a label without a box would have.
    static Size Measure(const std::string& text, const std::string& fontName, float fontSize);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    // Lines wrap at the box's width and are cut at its height. A side of 0 follows the text.
    void SetBox(Size box);
    // Left and top at first.
    void SetAlignment(Align align, VerticalAlign verticalAlign = VerticalAlign::Top);
    // What the lines themselves take, whatever the box.
    Size TextSize() const { return m_textSize; }
    int LineCount() const { return static_cast<int>(m_lines.size()); }

protected:
    virtual std::string ShownText() const { return m_text; }
    virtual Color ShownColor() const { return GetColor(); }
    void LayOut();
    void Paint(Painter& painter, int opacity) override;

private:
    Size PictureSize() const;
    Ref<Frame> Rasterise() const;

    std::string m_text;
    Font* m_font;
    Size m_box;
    Align m_align = Align::Left;
    VerticalAlign m_verticalAlign = VerticalAlign::Top;
    std::vector<std::string> m_lines;
    Size m_textSize;
    Ref<Frame> m_picture;
};

}  // namespace engine
