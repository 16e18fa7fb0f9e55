#pragma once
// The calculator's entry state, angle modes and display formats (16 bits wide, as stored).

#include <cstdint>

enum TLastKey : int16_t { OFF = 0, ON = 1 };
enum TMode : int16_t { DEG = 0, RAD = 1, HMS = 2 };
enum TDisplayMode : int16_t { ISFIXED = 0, SCIENTIFIC = 1, ENGINEERING = 2 };
