// Deals with the runtime's own timer and generator in a program that links
// no Qt at all: the dealing needs nothing of a window.
#include "deck/deck.h"

#include <cstdio>

namespace {

class NoWindow final : public ReadingWindow {
public:
    void Show_back(Integer) override { }
    void Clear_texts() override { }
    Truth Reversal_checked() override { return True; }
};

} // namespace

int main()
{
    NoWindow window;
    RuntimePlatform platform;
    Deck deck { "deck" };
    Dealt dealt { "dealt" };
    for (int deal = 0; deal < 1000; ++deal) {
        Init_deck(deck, dealt, window, platform);
        for (Integer position = 0; position < 3; ++position) {
            const CardAtPosition card = cardAt(deck, dealt, position);
            if (card.name.empty() || card.meaning.empty()) {
                std::fprintf(stderr, "deal %d, position %d: empty card\n", deal, position);
                return 1;
            }
        }
    }
    return 0;
}
