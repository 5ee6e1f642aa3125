/*
 * Applies a configured add or multiply to a multiple and holds the result at a ceiling, for 32 and
 * 64 bits alike. The public overloads share one template.
 */
#include "game/round/balance/tool_func.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace KT4PDDZ_NAMESPACE {
namespace {

template <class T>
bool ApplyUpTo(T& value, STRUCT_MATH_OPR operation, T max) {
    const int32_t operand = operation.operand;
    T result = 0;
    bool overflowed = false;
    bool negative = false;
    switch (operation.operation) {
        case MathOperation::Add:
            overflowed = __builtin_add_overflow(value, operand, &result);
            negative = operand < 0;
            break;
        case MathOperation::Multiply:
            overflowed = __builtin_mul_overflow(value, operand, &result);
            // A product that overflows has no zero factor, so the two signs alone tell in which
            // direction it went.
            negative = (value < 0) != (operand < 0);
            break;
        default: return false;
    }
    // An overflowed result has wrapped and is useless, so it is replaced: in 32 bits, 2000000000 *
    // 2 becomes max.
    if (overflowed) result = negative ? std::numeric_limits<T>::min() : max;
    value = std::min(result, max);
    return true;
}

}  // namespace

bool CToolFunc::CountMathOpr(int32_t& value, STRUCT_MATH_OPR operation, int32_t /*min*/, int32_t max) {
    return ApplyUpTo(value, operation, max);
}

bool CToolFunc::CountMathOpr(int64_t& value, STRUCT_MATH_OPR operation, int64_t /*min*/, int64_t max) {
    return ApplyUpTo(value, operation, max);
}

bool CToolFunc::AdjustVal2Range(int64_t& value, int64_t min, int64_t max) {
    const int64_t clamped = std::clamp(value, min, max);
    // The exchange hands back the old value, which differs from the clamped one only if it lay out
    // of range.
    return std::exchange(value, clamped) != clamped;
}

}  // namespace KT4PDDZ_NAMESPACE
