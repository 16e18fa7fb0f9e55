// Finding the program's resources by name.

#include <algorithm>
#include <cctype>

#include "platform/resource.h"

namespace {

// The sizes are compared first because std::equal is given no end for b and would read past a
// shorter one.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for negative values, which a plain char can hold, hence
               // the casts.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T>
const T* FindByName(std::span<const T* const> all, std::string_view name) {
    // The first match wins.
    for (const T* t : all) {
        if (SameNameIgnoringCase(t->name, name)) return t;
    }
    return nullptr;
}

ProgramResources InUse;

}  // namespace

void UseProgramResources(const ProgramResources& resources) {
    // Only the spans are copied, so the tables they point to must outlive every lookup. Until this
    // is called the spans are empty and each lookup returns nullptr.
    InUse = resources;
}

const ProgramResources& ProgramResourcesInUse() {
    return InUse;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    return FindByName(InUse.dialogs, name);
}

const MenuTemplate* FindMenuTemplate(std::string_view name) {
    return FindByName(InUse.menus, name);
}

const AcceleratorTemplate* FindAcceleratorTemplate(std::string_view name) {
    return FindByName(InUse.accelerators, name);
}
