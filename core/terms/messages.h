#pragma once
// Every message the calculator shows, one named row each: its caption, its text and its
// icon. The core shows one by its name; the dialogs show theirs the same way.

#include <cstdint>
#include <string>

#include "core/terms/panel.h"

enum class MessageName {
    HyperbolicInverse,
    InverseRange,
    Log10NotPositive,
    LnNotPositive,
    FactorialNotWhole,
    SqrtNegative,
    PowerNotSelected,
    TooFewObservations,
    InconsistentSums,
    AllXEqual,
    AllYEqual,
    LevelLine,
    LineBeyondRange,
    UnableToOpen,
    NothingLoaded,
    BadData,
    RunStopped,  // shown in the display where a stopped run ended
    NoClipboardText,
    TooMuchInClipboard,
    ClipboardNotNumeric,
    ExponentOutOfRange,
    FillInAllFields,
    PickARegister,
};

struct MessageRow {
    MessageName name;
    const char* caption;
    const char* text;  // a format with one int64_t where the message takes a number
    MessageIcon icon;
    bool takesNumber = false;  // the line of a macro file, for the two macro messages
};

inline constexpr int MessageCount = static_cast<int>(MessageName::PickARegister) + 1;

// The rows, in the order of MessageName.
extern const MessageRow Messages[MessageCount];

const MessageRow& MessageOf(MessageName name);

// The row's text, with the number put in where it takes one.
std::string MessageText(MessageName name, int64_t number = 0);

// Shows the message through the panel; returns when the user has closed it.
void ShowMessage(Panel& panel, MessageName name, int64_t number = 0);
