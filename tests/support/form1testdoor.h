#pragma once

#include "deck/deck.h"
#include "runtime/table.h"
#include "window/form1.h"

#include <string>

// The tests' way into the state Form1 keeps to itself.
class Form1TestDoor {
public:
    static Dealt& dealt(Form1& form) { return form.dealt; }
    static const Deck& deck(const Form1& form) { return form.deck; }
    static const Table<std::u16string, 3>& OrientLabel(const Form1& form)
    {
        return form.OrientLabel;
    }
};
