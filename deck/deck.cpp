/*
 * Fills each deck record from the catalogue and reads back what a dealt position shows; cardAt
 * uses the card and orientation values that Shuffle left in dealt as indexes into the deck, and
 * the position to pick the meaning.
 */
#include "deck.h"

#include "catalogue.h"

void Init_deck(Deck& deck, Dealt& dealt, ReadingWindow& window, DealPlatform& platform)
{
    for (Integer c = 0; c < Cards; ++c) {
        const CatalogueEntry& entry = catalogue[c];
        for (Integer o : { Upright, Reversed }) {
            Card& card = deck(c, o);
            // Card 5 gets pic 10 upright and pic 11 reversed.
            card.pic = static_cast<Integer>(2 * c + (o == Upright ? 0 : 1));
            card.name = entry.name;
            card.suit = entry.suit;
            const auto& meanings = o == Upright ? entry.upright : entry.reversed;
            for (Integer slot = 0; slot < 3; ++slot)
                card.descript(slot) = meanings[slot];
        }
    }
    Shuffle(dealt, window, platform);
}

CardAtPosition cardAt(const Deck& deck, const Dealt& dealt, Integer position)
{
    const Integer c = dealt(position, 0);
    // 0 is Reversed and 1 is Upright; Shuffle stores 1 at every position while the Reversal mark
    // is off.
    const Integer o = dealt(position, 1);
    const Card& card = deck(c, o);
    return { c, o, card.pic, card.name, card.descript(position) };
}
