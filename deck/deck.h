#pragma once

#include "dealing.h"
#include "runtime/basic.h"
#include "runtime/table.h"

#include <string>

inline constexpr Integer Cards = 22;
inline constexpr Integer Reversed = 0;
inline constexpr Integer Upright = 1;

// A card in one orientation: what a reveal shows of it.
struct Card {
    Integer pic = 0; // picture index: 2c upright, 2c + 1 reversed
    std::u16string name;
    std::u16string suit; // never shown
    // The meaning by position; slots 3 and 4 stay empty.
    Table<std::u16string, 5> descript { "descript" };

    friend bool operator==(const Card&, const Card&) = default;
};

// Indexed by card number (0 THE FOOL to 21 WORLD), then orientation.
using Deck = Table<Card, Cards, 2>;

// Fills every record of deck with the catalogue's values, in card order,
// upright before reversed, then deals a new reading with Shuffle as its
// last step.
void Init_deck(Deck& deck, Dealt& dealt, ReadingWindow& window, DealPlatform& platform);

// What a reveal of position shows, looked up with every index tested.
struct CardAtPosition {
    Integer card;
    Integer orientation;
    Integer pic;
    std::u16string name;
    std::u16string meaning;
};

// 0 <= position <= 2; raises OutOfRangeError when dealt holds an index outside deck.
CardAtPosition cardAt(const Deck& deck, const Dealt& dealt, Integer position);
