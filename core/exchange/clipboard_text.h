#pragma once
// The clipboard's text as the calculator reads a number from it.

#include <cstddef>
#include <optional>
#include <string>

#include "core/terms/messages.h"

// The largest clipboard text a paste takes, its terminator included.
constexpr std::size_t MostPasted = 32;

bool IsBlank(char c);

// The value of the decimal number the text begins with (an optional sign, digits with an
// optional point, an optional exponent); 0 when it begins with none. Only decimal text
// counts: "0x1A", "inf" and "nan" begin with no number.
double LeadingNumber(const char* text);

// Copies the clipboard's text and its terminator into work (MostPasted + 1 bytes); the
// refusal, or nothing.
std::optional<MessageName> CopyClipboardText(const std::optional<std::string>& text, char* work);
