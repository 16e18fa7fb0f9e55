#pragma once
// The whole calculator at one moment and what the display and the indicators show: taken
// before every action, so that undo can put it all back.

#include "core/engine/abacord.h"
#include "core/history/shown_panel.h"

struct CalculatorState {
    TAbacordState calculator;
    ShownTexts shown;

    static CalculatorState Of(const TAbacord& calc, const ShownPanel& panel);
    // Puts the calculator back as it was and shows it so through the panel.
    void Restore(TAbacord& calc, ShownPanel& panel) const;

    bool operator==(const CalculatorState&) const = default;
};
