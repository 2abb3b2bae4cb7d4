#pragma once

#include <cstdint>

// The form runtime's two plain value types: its 16-bit integer and its
// true/false value, which is true with all 16 bits set.
using Integer = std::int16_t;
using Truth = std::int16_t;

inline constexpr Truth True = -1;
inline constexpr Truth False = 0;
