#include "dealing.h"

#include "runtime/conversions.h"
#include "runtime/random.h"

float RuntimePlatform::Time_of_day()
{
    return ::Time_of_day();
}

void RuntimePlatform::Seed_random(float seed)
{
    ::Seed_random(seed);
}

double RuntimePlatform::Next_random()
{
    return ::Next_random();
}

namespace {

// One of outcomes equally likely results, 0 to outcomes - 1, from a value in [0, 1).
Integer Draw(double value, Integer outcomes)
{
    // Rounded down in double precision, never to the nearest: 21.78 is card 21.
    return Whole_part(value * outcomes);
}

} // namespace

void Shuffle(Dealt& dealt, ReadingWindow& window, DealPlatform& platform)
{
    platform.Seed_random(platform.Time_of_day());

    for (Integer position = 0; position < 3; ++position)
        window.Show_back(position);
    window.Clear_texts();

    for (Integer position = 0; position < 3; ++position)
        dealt(position, 0) = Draw(platform.Next_random(), 22);

    // Asked only after the cards: the mark never changes how they are drawn.
    if (window.Reversal_checked() != False) {
        for (Integer position = 0; position < 3; ++position)
            dealt(position, 1) = Draw(platform.Next_random(), 2);
    } else {
        for (Integer position = 0; position < 3; ++position)
            dealt(position, 1) = 1;
    }
}
