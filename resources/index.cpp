// Every resource of the program, for the lookups by name.

#include "resources/templates.h"

std::span<const DialogTemplate* const> ProgramDialogTemplates() {
    static const DialogTemplate* const all[] = {
        &AboutTemplate, &CalcTemplate,   &EekamouseTemplate, &FileOpenTemplate,
        &PrefTemplate,  &RecallTemplate, &StoreTemplate};
    return all;
}

std::span<const MenuTemplate* const> ProgramMenuTemplates() {
    static const MenuTemplate* const all[] = {&Menu1Template};
    return all;
}

std::span<const AcceleratorTemplate* const> ProgramAcceleratorTemplates() {
    static const AcceleratorTemplate* const all[] = {&CalcAccelerators, &StopAccelerators};
    return all;
}

std::span<const IconResource> ProgramIcons() {
    static const IconResource all[] = {{"calc", ":/calc_icon.png"}};
    return all;
}
