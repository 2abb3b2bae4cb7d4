#pragma once

#include <cstdint>
#include <string>

// The value Message_box returns when the user closed the box with OK.
inline constexpr std::int32_t OK_button = 1;

// Shows a modal message box and returns once the user has closed it, with the
// button that closed it. style 0, the only one there is: one OK button and no
// icon; any other style raises RuntimeError. Each carriage return in prompt is
// a line break, so two in a row make an empty line.
std::int32_t Message_box(
    const std::u16string& prompt, std::int32_t style, const std::u16string& title);
