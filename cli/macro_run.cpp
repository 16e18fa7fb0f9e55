#include "cli/macro_run.h"

#include <algorithm>

#include "cli/batch_panel.h"

MacroRunResult RunMacroAfresh(std::FILE* macro, const std::string& name, const Preferences& modes,
                              DialogAnswers& answers, std::FILE* errors) {
    BatchPanel panel(errors, name, answers);
    TAbacord calc(panel);
    calc.ApplyPreferences(modes);

    MacroRunResult result;
    result.readError = calc.RunMacro(macro);
    result.display = panel.Display();
    if (calc.LastKey == OFF) {
        result.typed = calc.Number;
        calc.ConvertToDouble(result.typedValue);
    }
    result.stack = stack;
    std::copy(std::begin(Reg), std::end(Reg), std::begin(result.registers));
    result.sums = {calc.sumcount, calc.sumx, calc.sumx2, calc.sumy, calc.sumy2, calc.sumxy};
    result.line = calc.Line();
    result.displayMode = DisplayMode;
    result.digits = FIX;
    result.reports = panel.Reports();
    return result;
}
