#pragma once
#include <cstdint>

// Key messages the application filter receives (TMessage::Message). WParam holds the
// virtual key (WM_KEYDOWN) or the character (WM_CHAR); LParam holds the modifier flags.
enum : uint16_t { WM_KEYDOWN = 0x0100, WM_CHAR = 0x0102 };
enum : int32_t { KEYMOD_SHIFT = 1, KEYMOD_CONTROL = 2, KEYMOD_ALT = 4 };
