// The table of messages.

#include "core/terms/messages.h"

#include <cinttypes>
#include <cstdio>
#include <iterator>

namespace {

// Captions and texts used by more than one row are written once here. As static arrays their
// addresses are constants, which the constexpr table needs for its pointers.
constexpr char TrigCaption[] = "Trig Error";
// A text, not a caption: both logarithm rows use it, and their captions tell them apart.
constexpr char NotPositive[] = "Number must be greater than 0.";
constexpr char StatisticsCaption[] = "Statistics Error";
constexpr char ClipboardCaption[] = "Clipboard Error";
constexpr char CantLeaveYet[] = "Can't Leave Yet";

}  // namespace

// The header's extern declaration gives this table external linkage, which constexpr alone would
// not. Rows that leave out the last field take no number. A row too many does not compile; a row
// too few leaves a zeroed last row, whose name 0 fails the order check below.
constexpr MessageRow Messages[MessageCount] = {
    {MessageName::HyperbolicInverse, TrigCaption, "Inverse not supported for hyperbolic functions.",
     MessageIcon::Stop},
    {MessageName::InverseRange, TrigCaption, "Value must be between -1 and 1", MessageIcon::Stop},
    {MessageName::Log10NotPositive, "Base 10 Logarithm Error", NotPositive,
     MessageIcon::Exclamation},
    {MessageName::LnNotPositive, "Natural Logarithm Error", NotPositive, MessageIcon::Exclamation},
    {MessageName::FactorialNotWhole, "Factorial function",
     "Input must be integer.  Gamma function not supported.", MessageIcon::Stop},
    {MessageName::SqrtNegative, "ERROR", "Square root of negative number not allowed.",
     MessageIcon::Exclamation},
    {MessageName::PowerNotSelected, "EEX", "Power not selected.", MessageIcon::Asterisk},
    {MessageName::TooFewObservations, StatisticsCaption, "Not enough observations for calculation.",
     MessageIcon::Exclamation},
    {MessageName::InconsistentSums, StatisticsCaption,
     "The sums no longer fit any set of observations. Clear the statistics and enter the pairs "
     "again.",
     MessageIcon::Exclamation},
    {MessageName::AllXEqual, StatisticsCaption,
     "The x values are all equal, or too close for the sums to tell apart. No line can be "
     "fitted.",
     MessageIcon::Exclamation},
    {MessageName::AllYEqual, StatisticsCaption,
     "The y values are all equal, or too close for the sums to tell apart. The correlation "
     "is not defined.",
     MessageIcon::Exclamation},
    {MessageName::LevelLine, StatisticsCaption,
     "The line is level (slope 0). No x can be estimated from y.", MessageIcon::Exclamation},
    {MessageName::LineBeyondRange, StatisticsCaption, "The result is too large to show.",
     MessageIcon::Exclamation},
    {MessageName::UnableToOpen, "File Error", "Unable to open file", MessageIcon::Exclamation},
    {MessageName::NothingLoaded, "Run Error", "No Macro has been loaded.",
     MessageIcon::Exclamation},
    {MessageName::BadData, "Macro Error", "Bad data at line %" PRId64, MessageIcon::Exclamation,
     true},
    {MessageName::RunStopped, "Macro Stopped", "Stopped at line %" PRId64, MessageIcon::Asterisk,
     true},
    {MessageName::NoClipboardText, ClipboardCaption, "No data or incompatible data in clipboard.",
     MessageIcon::Exclamation},
    {MessageName::TooMuchInClipboard, ClipboardCaption, "Too much data in Clipboard.",
     MessageIcon::Exclamation},
    {MessageName::ClipboardNotNumeric, ClipboardCaption, "Data in Clipboard is not numeric.",
     MessageIcon::Exclamation},
    {MessageName::ExponentOutOfRange, "Input Error",
     "Enter a number between -99 and 99 (0 has no effect).", MessageIcon::Exclamation},
    {MessageName::FillInAllFields, CantLeaveYet, "Please fill in all fields. (Cancel to exit)",
     MessageIcon::Stop},
    {MessageName::PickARegister, CantLeaveYet,
     "Please pick a register to store into, or choose Cancel to exit.", MessageIcon::Stop},
};

constexpr bool InNameOrder() {
    for (int i = 0; i < MessageCount; ++i) {
        // With UnableToOpen (13) and NothingLoaded (14) swapped, Messages[13].name would be 14 and
        // the build would stop.
        if (static_cast<int>(Messages[i].name) != i) return false;
    }
    return true;
}
// MessageOf depends on this, as it indexes the table without looking at the row's name.
static_assert(InNameOrder(), "each row stands at the place of its name");

// A text is a format exactly where its row says it takes a number.
constexpr bool NumbersWhereSaid() {
    for (const MessageRow& row : Messages) {
        bool format = false;
        // Any percent sign counts, even a doubled one, so a fixed text cannot contain one and
        // still pass.
        for (const char* c = row.text; *c != '\0'; ++c) format = format || *c == '%';
        if (format != row.takesNumber) return false;
    }
    return true;
}
// MessageText hands row.text to snprintf on the strength of this check.
static_assert(NumbersWhereSaid(), "a row that takes a number says so, and only such a row");

const MessageRow& MessageOf(MessageName name) {
    // No search and no range check: the name must be one of the enumerators. The reference is to
    // static data and stays valid for the whole run.
    return Messages[static_cast<int>(name)];
}

std::string MessageText(MessageName name, int64_t number) {
    const MessageRow& row = MessageOf(name);
    // A fixed text is returned as it stands and the number is ignored, so callers may leave it at
    // its default of 0.
    if (!row.takesNumber) return row.text;
    // Room for the longest case: "Bad data at line " is 17 characters, an int64_t takes at most 20
    // with its sign, and the terminator makes 38. A longer format would be cut off by snprintf,
    // not written past the end.
    char text[64];
    std::snprintf(text, sizeof text, row.text, number);
    return text;
}

void ShowMessage(Panel& panel, MessageName name, int64_t number) {
    const MessageRow& row = MessageOf(name);
    // The string from MessageText is a temporary that lasts until this call returns, so a panel
    // that keeps the text longer must copy it. The caption is static.
    panel.ShowMessage(row.caption, MessageText(name, number).c_str(), row.icon);
}
