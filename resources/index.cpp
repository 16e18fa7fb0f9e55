// Every resource of the program, for the lookups by name.

#include "resources/templates.h"

namespace {

// These are addresses, not copies, so the table does not depend on which file's templates are
// initialized first.
const DialogTemplate* const Dialogs[] = {&AboutTemplate,    &CalcTemplate, &EekamouseTemplate,
                                         &FileOpenTemplate, &PrefTemplate, &RecallTemplate,
                                         &StoreTemplate};
const MenuTemplate* const Menus[] = {&Menu1Template};
const AcceleratorTemplate* const Accelerators[] = {&CalcAccelerators, &StopAccelerators};
// The About box's icon control carries this name as its text.
const IconResource Icons[] = {{"calc", ":/calc_icon.png"}};

}  // namespace

const ProgramResources& AbacordResources() {
    // Built on the first call and kept until the program ends.
    static const ProgramResources all{Dialogs, Menus, Accelerators, Icons};
    return all;
}
