#pragma once
// The program's resources, each defined in its own file of this folder.

#include "platform/resource.h"
#include "resources/window_ids.h"

extern const DialogTemplate AboutTemplate;
extern const DialogTemplate CalcTemplate;
extern const DialogTemplate EekamouseTemplate;
extern const DialogTemplate PrefTemplate;
extern const DialogTemplate RecallTemplate;
extern const DialogTemplate StoreTemplate;
extern const DialogTemplate FileOpenTemplate;  // "1"
extern const MenuTemplate Menu1Template;
extern const AcceleratorTemplate CalcAccelerators;
extern const AcceleratorTemplate StopAccelerators;

// All of them, as the layer takes them.
const ProgramResources& AbacordResources();
