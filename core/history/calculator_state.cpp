/*
 * Pairs engine state with the panel's texts, because restoring the engine redraws nothing by
 * itself.
 */
#include "core/history/calculator_state.h"

CalculatorState CalculatorState::Of(const TAbacord& calc, const ShownPanel& panel) {
    return {calc.State(), panel.Shown()};
}

void CalculatorState::Restore(TAbacord& calc, ShownPanel& panel) const {
    calc.Restore(calculator);
    panel.Reshow(shown);
}
