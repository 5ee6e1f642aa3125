// An outline font at one size. A font that cannot be opened measures nothing and draws nothing.
#pragma once

#include <string>

#include "platform/engine/resources/image.h"

namespace engine {

class Font {
public:
    // Fonts stay open for the life of the process.
    static Font& Get(const std::string& name, float size);

    virtual ~Font() = default;
    virtual int LineHeight() const = 0;
    virtual int Width(const std::string& line) const = 0;
    // How many of the first characters fit the width.
    virtual int CountFitting(const std::string& line, int width) const = 0;
    // White on transparent; null for an empty line.
    virtual Ref<Image> Render(const std::string& line) const = 0;
};

}  // namespace engine
