/*
 * Runs one macro on a calculator and panel made for that call, then copies their final state into
 * a result that outlives both.
 */
#include "cli/macro_run.h"

#include <algorithm>

#include "cli/batch_panel.h"
#include "engine/keys.h"

MacroRunResult RunMacroFile(const std::string& path, const std::string& name,
                            const Preferences& modes, DialogAnswers& answers, std::FILE* errors) {
    BatchPanel panel(errors, name, answers);
    TAbacord calc(panel);
    calc.ApplyPreferences(modes);
    // If loading fails, Run is not pressed, but the result is still filled in.
    if (calc.LoadMacro(path)) calc.Process(KeyCode::Run);

    MacroRunResult result;
    result.display = panel.Display();
    if (calc.LastKey == OFF) result.typed = calc.Number;
    result.stack = stack;
    std::copy(std::begin(Reg), std::end(Reg), std::begin(result.registers));
    result.sums = {calc.sumcount, calc.sumx, calc.sumx2, calc.sumy, calc.sumy2, calc.sumxy};
    result.line = calc.Line();
    result.displayMode = DisplayMode;
    result.digits = FIX;
    result.reports = panel.Reports();
    return result;
}
