// Marks a module class with the id under which it is known. It adds no operation: messages go through the hall logger.
#pragma once

#include <cstdint>

namespace LxGame {

class TGameLoggerBase {
public:
    virtual ~TGameLoggerBase() = default;
};

template <uint32_t ModuleId>
class TGameLogger : public TGameLoggerBase {};

}  // namespace LxGame
