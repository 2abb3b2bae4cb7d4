#pragma once

#include "basic.h"

#include <string>

// The digits of value, with a minus sign when negative; no leading zero or space.
std::u16string Decimal_text(Integer value);

// The largest whole number not greater than value. Raises RuntimeError
// (overflow) when that number does not fit in 16 bits or value is not a number.
Integer Whole_part(double value);
