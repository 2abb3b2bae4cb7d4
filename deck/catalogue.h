#pragma once

#include <array>
#include <string_view>

// The constant values that Init_deck copies into every record of the deck.
struct CatalogueEntry {
    std::u16string_view name;
    std::u16string_view suit;
    // Meanings by position: past, present, future.
    std::array<std::u16string_view, 3> upright;
    std::array<std::u16string_view, 3> reversed;
};

// Indexed by card number, from THE FOOL (0) to WORLD (21).
extern const std::array<CatalogueEntry, 22> catalogue;
