#pragma once

#include <QtGlobal>

#include <limits>

// The work period's counters are signed 32-bit. Sums on them are taken in 64
// bits and brought back with saturation, so an absurd minutes entry never
// wraps around into a short or negative period.
namespace SaturatingInt32 {

// The nearest 32-bit value.
constexpr qint32 fromInt64(qint64 value)
{
    if (value > std::numeric_limits<qint32>::max())
        return std::numeric_limits<qint32>::max();
    if (value < std::numeric_limits<qint32>::min())
        return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(value);
}

constexpr qint32 increment(qint32 value)
{
    return fromInt64(qint64(value) + 1);
}

} // namespace SaturatingInt32
