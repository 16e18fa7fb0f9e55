#pragma once
// Words the dialogs refuse OK with; the register dialogs share theirs.

inline constexpr char CantLeaveYet[] = "Can't Leave Yet";
inline constexpr char PickARegister[] =
    "Please pick a register to store into, or choose Cancel to exit.";
