#pragma once

#include "runtime/basic.h"
#include "runtime/table.h"

// The current reading: for each position (0 past, 1 present, 2 future) the
// card number in column 0 and the orientation value in column 1.
using Dealt = Table<Integer, 3, 2>;

// What a deal asks of the window. The dealing knows the window only through
// these three operations, so it runs and is tested without one.
class ReadingWindow {
public:
    virtual ~ReadingWindow() = default;

    // CardUse(Index) shows the card back; 0 <= Index <= 2.
    virtual void Show_back(Integer Index) = 0;
    // Empties Cdescript, Cname, Cnum and Corient of positions 0 to 2, in that order.
    virtual void Clear_texts() = 0;
    // The check mark of the Reversal menu item; changes nothing.
    virtual Truth Reversal_checked() = 0;
};

// The timer and generator a deal draws from.
class DealPlatform {
public:
    virtual ~DealPlatform() = default;

    virtual float Time_of_day() = 0;
    virtual void Seed_random(float seed) = 0;
    // 0 <= value < 1
    virtual double Next_random() = 0;
};

// The runtime's own timer and generator.
class RuntimePlatform final : public DealPlatform {
public:
    float Time_of_day() override;
    void Seed_random(float seed) override;
    double Next_random() override;
};

// Deals a new reading into dealt: seeds the generator with the time of day,
// turns the three positions face down, empties their texts, draws three cards
// and, only while the Reversal mark is on, three orientations (otherwise all
// upright). Any non-zero answer of Reversal_checked counts as true.
void Shuffle(Dealt& dealt, ReadingWindow& window, DealPlatform& platform);
