#pragma once
#include <QString>

class QWidget;

// The question a screen asks before it prints one of its grids. The screen owns the box, so it
// stays in sight under the question instead of dropping behind the backdrop.
class CPrintQuestion {
public:
    // Asks the string nQuestion with Yes and No; true for Yes.
    static bool Ask(QWidget& screen, unsigned nQuestion);
    // The caption of every print question; it stays the same in every language.
    static QString Caption();
};
