// Every resource of the program, for the lookups by name.

#include "resources/templates.h"

std::span<const DialogTemplate* const> ProgramDialogTemplates() {
    static const DialogTemplate* const all[] = {&CalcTemplate,     &EekamouseTemplate,
                                                &FileOpenTemplate, &PrefTemplate,
                                                &RecallTemplate,   &StoreTemplate};
    return all;
}

std::span<const MenuTemplate* const> ProgramMenuTemplates() {
    return {};
}

std::span<const AcceleratorTemplate* const> ProgramAcceleratorTemplates() {
    return {};
}
