/*
 * Gives each call a new panel and calculator, runs the macro on them, and copies out what the run
 * left before both are destroyed on return.
 */
#include "cli/macro_run.h"

#include "cli/batch_panel.h"

MacroRunResult RunMacroAfresh(std::FILE* macro, const std::string& name, const Preferences& modes,
                              CommandLineAnswers& answers, std::FILE* errors) {
    BatchPanel panel(errors, name, answers);
    TAbacord calc(panel);
    calc.ApplyPreferences(modes);

    MacroRunResult result;
    result.readError = calc.RunMacro(macro);
    result.state = calc.State();
    result.display = panel.Display();
    // With no number being typed, typedValue keeps its 0.
    if (calc.IsTyping()) calc.ConvertToDouble(result.typedValue);
    result.line = calc.Line();
    result.reports = panel.Reports();
    return result;
}
