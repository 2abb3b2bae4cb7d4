/*
 * Converts the runtime's 16-bit integers to decimal text and doubles to 16-bit whole numbers.
 */
#include "conversions.h"

#include "error.h"

#include <cmath>
#include <limits>

std::u16string Decimal_text(Integer value)
{
    const std::string digits = std::to_string(value);
    return std::u16string(digits.begin(), digits.end());
}

Integer Whole_part(double value)
{
    const double whole = std::floor(value);
    // The test is negated so that NaN, which fails both comparisons, counts as overflow; 32767.9
    // floors to 32767 and passes, while -32768.5 floors to -32769 and fails.
    if (!(whole >= std::numeric_limits<Integer>::min() && whole <= std::numeric_limits<Integer>::max()))
        throw RuntimeError("Overflow", "whole part", "of " + std::to_string(value));
    return static_cast<Integer>(whole);
}
