#include "cli/macro_run.h"

#include "cli/batch_panel.h"
#include "engine/abacord.h"
#include "engine/keys.h"

MacroRunResult RunMacroFile(const std::string& path, const Preferences& modes, std::FILE* errors) {
    BatchPanel panel(errors);
    TAbacord calc(panel);
    calc.ApplyPreferences(modes);
    if (calc.LoadMacro(path)) calc.Process(KeyCode::Run);
    return {panel.Display(), panel.MessagesShown()};
}
