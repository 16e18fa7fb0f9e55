// Choosing the angle mode, the display format and its digits in the Preferences dialog.

#include <vector>

#include "core/terms/keys.h"
#include "resources/window_ids.h"
#include "tests/dialogs/dialog_fixture.h"

namespace {

// One text serves every refusal in these tests: a missing angle type, a missing display type and
// bad digits are not told apart.
const std::string FillInAll = "Please fill in all fields. (Cancel to exit)";

using PreferencesTest = DialogTest;

// Answers the dialog with these clicks and, unless null, this text in the digits field.
std::function<void(QDialog*)> Choose(std::vector<int> clicks, const char* digits) {
    // The clicks are copied because the function runs later, when the dialog is open. Of the
    // digits only the pointer is copied, so the text must live until then; the string literals
    // used here do.
    return [clicks, digits](QDialog* d) {
        for (int id : clicks) ClickControl(d, id);
        // Null and "" are different requests: null leaves the field as it opened, "" empties it,
        // which the dialog refuses.
        if (digits != nullptr) SetEditText(d, DialogControl::DigitsField, digits);
    };
}

// Checks the values the tests start from. ModeString and DispString are empty until an OK writes
// them, although the indicators already read "Degrees" and "Fixed"; that is why callers check the
// indicators separately.
void ExpectUnchanged() {
    EXPECT_EQ(Mode, DEG);
    EXPECT_EQ(DisplayMode, ISFIXED);
    EXPECT_EQ(FIX, 4);
    EXPECT_STREQ(ModeString, "");
    EXPECT_STREQ(DispString, "");
}

struct AcceptedCase {
    const char* name;
    std::vector<int> clicks;
    const char* digits;  // null: the field as it opens
    TMode mode;
    TDisplayMode format;
    // With null digits this is the 4 the field opens with, otherwise the first character of the
    // digits.
    int fix;
    // Expected both in ModeString and on the angle indicator, so the two must agree; formatText
    // does the same for DispString and the format indicator.
    const char* modeText;
    const char* formatText;
    const char* display;  // X = 1234.5678 shown anew
};

// GoogleTest finds this through the argument's namespace and uses it to print the parameter;
// without it a failure would show the struct's raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class AcceptedPreferences : public DialogTest,
                            public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedPreferences, SetTheModesAndIndicators) {
    const AcceptedCase& c = GetParam();
    // The \r finishes the number. Without it the display would keep the digits as typed and show
    // nothing of the new format.
    Type("1234.5678\r");
    // The answer has to be in place before the key press that opens the dialog. Capturing c by
    // reference is fine, as the parameter outlives the test body.
    AnswerWith([&c](QDialog* d) {
        Choose(c.clicks, c.digits)(d);
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Preferences});
    EXPECT_EQ(Mode, c.mode);
    EXPECT_EQ(DisplayMode, c.format);
    EXPECT_EQ(FIX, c.fix);
    EXPECT_STREQ(ModeString, c.modeText);
    EXPECT_STREQ(DispString, c.formatText);
    EXPECT_EQ(Indicator(Indicator::AngleMode), c.modeText);
    EXPECT_EQ(Indicator(Indicator::DisplayFormat), c.formatText);
    EXPECT_EQ(Display(), c.display);
}

// All cases format the same X. Scientific with 4 digits rounds 1234.5678 to 1.2346E+03; "12" sets
// FIX to 1, not 12, giving 1234.6; "9" pads to 1234.567800000. The H.MS case leaves the number at
// 1234.5678, so the angle mode alone converts nothing.
INSTANTIATE_TEST_SUITE_P(
    Choices, AcceptedPreferences,
    ::testing::Values(AcceptedCase{"RadiansScientificDigitsAsOpened",
                                   {DialogControl::Radians, DialogControl::Scientific},
                                   nullptr,
                                   RAD,
                                   SCIENTIFIC,
                                   4,
                                   "Radians",
                                   "Sci",
                                   "1.2346E+03"},
                      AcceptedCase{"HmsShowsHDotMS",
                                   {DialogControl::Hms, DialogControl::Fixed},
                                   nullptr,
                                   HMS,
                                   ISFIXED,
                                   4,
                                   "H.MS",
                                   "Fixed",
                                   "1234.5678"},
                      AcceptedCase{"OnlyTheFirstDigitCounts",
                                   {DialogControl::Degrees, DialogControl::Fixed},
                                   "12",
                                   DEG,
                                   ISFIXED,
                                   1,
                                   "Degrees",
                                   "Fixed",
                                   "1234.6"},
                      AcceptedCase{"LastChoiceInAGroupWins",
                                   {DialogControl::Degrees, DialogControl::Scientific,
                                    DialogControl::Radians, DialogControl::Fixed},
                                   "9",
                                   RAD,
                                   ISFIXED,
                                   9,
                                   "Radians",
                                   "Fixed",
                                   "1234.567800000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Holds no expected values, since each refusal must have the same outcome: the message box, and
// the modes as they were.
struct RefusedCase {
    const char* name;
    std::vector<int> clicks;
    const char* digits;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedPreferences : public DialogTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedPreferences, KeepTheDialogOpenAndChangeNothing) {
    // Starts false so that the test also fails if the dialog never opens and the answer never
    // runs.
    bool stayedOpen = false;
    AnswerWith([&](QDialog* d) {
        Choose(GetParam().clicks, GetParam().digits)(d);
        ClickControl(d, IDOK);
        // Must be read between the two clicks: after the refused OK, and before Cancel closes the
        // dialog for good.
        stayedOpen = d->isVisible();
        ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Preferences});
    EXPECT_TRUE(stayedOpen);
    ExpectBox("Can't Leave Yet", FillInAll, QMessageBox::Critical, "Preferences");
    ExpectUnchanged();
    EXPECT_EQ(Indicator(Indicator::AngleMode), "Degrees");
    EXPECT_EQ(Indicator(Indicator::DisplayFormat), "Fixed");
}

// Each case has one kind of fault. The first three leave the digits at the valid "4" and lack a
// choice; the others make both choices, so the digits alone cause the refusal. " 5" fails although
// it holds a valid digit, because the first character is the one that counts.
INSTANTIATE_TEST_SUITE_P(
    Choices, RefusedPreferences,
    ::testing::Values(
        RefusedCase{"NothingChosen", {}, nullptr},
        RefusedCase{"NoAngleType", {DialogControl::Scientific}, nullptr},
        RefusedCase{"NoDisplayType", {DialogControl::Radians}, nullptr},
        RefusedCase{"ZeroDigits", {DialogControl::Radians, DialogControl::Scientific}, "0"},
        RefusedCase{"EmptyDigits", {DialogControl::Radians, DialogControl::Scientific}, ""},
        RefusedCase{"LeadingBlank", {DialogControl::Radians, DialogControl::Scientific}, " 5"},
        RefusedCase{"Sign", {DialogControl::Radians, DialogControl::Scientific}, "-3"},
        RefusedCase{"Letter", {DialogControl::Radians, DialogControl::Scientific}, "x"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesTest, ARefusalKeepsTheChoicesMade) {
    AnswerWith([](QDialog* d) {
        Choose({DialogControl::Radians, DialogControl::Scientific}, "0")(d);
        ClickControl(d, IDOK);
        // Only the digits are mended before the second OK. Had the refusal cleared the buttons,
        // this OK would be refused too and Mode would not become RAD.
        SetEditText(d, DialogControl::DigitsField, "5");
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Preferences});
    ExpectBox("Can't Leave Yet", FillInAll, QMessageBox::Critical, "Preferences");
    EXPECT_EQ(Mode, RAD);
    EXPECT_EQ(DisplayMode, SCIENTIFIC);
    EXPECT_EQ(FIX, 5);
}

TEST_F(PreferencesTest, EachGroupClearsOnlyItsOwnButtons) {
    std::vector<std::vector<int>> seen;
    AnswerWith([&](QDialog* d) {
        // The clicks alternate between the two groups, so each one shows whether it disturbs the
        // choice made in the other.
        for (int id : {DialogControl::Fixed, DialogControl::Degrees, DialogControl::Scientific,
                       DialogControl::Hms}) {
            ClickControl(d, id);
            std::vector<int> checked;
            // Relies on the ids of both groups running without a gap from Degrees to Scientific.
            // The checked ids are collected in ascending order, which is why the expected lists
            // name the angle button first, whatever the order of clicks.
            for (int b = DialogControl::Degrees; b <= DialogControl::Scientific; ++b) {
                if (IsChecked(d, b)) checked.push_back(b);
            }
            seen.push_back(checked);
        }
        ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Preferences});
    // One list per click. For example, the third click, Scientific, replaces Fixed but leaves
    // Degrees; the fourth, Hms, replaces Degrees but leaves Scientific.
    const std::vector<std::vector<int>> expected = {
        {DialogControl::Fixed},
        {DialogControl::Degrees, DialogControl::Fixed},
        {DialogControl::Degrees, DialogControl::Scientific},
        {DialogControl::Hms, DialogControl::Scientific}};
    EXPECT_EQ(seen, expected);
}

TEST_F(PreferencesTest, CancelChangesNothing) {
    // An entered number makes a wrongly applied format visible: in scientific form with 7 digits
    // the 2 would no longer read 2.0000.
    Type("2\r");
    AnswerWith([](QDialog* d) {
        Choose({DialogControl::Radians, DialogControl::Scientific}, "7")(d);
        ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Preferences});
    ExpectUnchanged();
    EXPECT_EQ(Indicator(Indicator::AngleMode), "Degrees");
    EXPECT_EQ(Indicator(Indicator::DisplayFormat), "Fixed");
    EXPECT_EQ(Display(), "2.0000");
}

TEST_F(PreferencesTest, EveryOpeningStartsAfresh) {
    // This first round is accepted, so Radians, Scientific and 7 are in force when the dialog
    // opens again.
    AnswerWith([](QDialog* d) {
        Choose({DialogControl::Radians, DialogControl::Scientific}, "7")(d);
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Preferences});
    std::vector<int> checked;
    std::string digits;
    AnswerWith([&](QDialog* d) {
        // Reads the controls before touching them, to catch the state in which the dialog opens.
        for (int id = DialogControl::Degrees; id <= DialogControl::Scientific; ++id) {
            if (IsChecked(d, id)) checked.push_back(id);
        }
        digits = EditText(d, DialogControl::DigitsField);
        ClickControl(d, IDCANCEL);
    });
    Press({KeyCode::Preferences});
    EXPECT_TRUE(checked.empty());
    // The field opens with "4" although FIX is 7, so it does not show the current setting. The
    // buttons likewise do not show the current modes.
    EXPECT_EQ(digits, "4");
    EXPECT_EQ(FIX, 7);
}

// The digits typed so far stay as typed and typing goes on; the new format shows once
// the number is entered.
TEST_F(PreferencesTest, ANumberBeingTypedIsKept) {
    // The -3 marks the old stack: it must turn up in Z after ENTER, which shows that the dialog
    // itself pushed nothing.
    SetStack(-3, -3, 0, 0, 0);
    Type("12");
    AnswerWith([](QDialog* d) {
        Choose({DialogControl::Radians, DialogControl::Scientific}, nullptr)(d);
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Preferences});
    EXPECT_EQ(Display(), "12");
    // The 3 joins the 12 to make 123. If the dialog had ended the number, X would be 3 here.
    Type("3\r");
    EXPECT_EQ(stack.X, 123);
    EXPECT_EQ(stack.Y, 123);
    EXPECT_EQ(stack.Z, -3);
    EXPECT_EQ(Display(), "1.2300E+02");
}

// The digits field's "4" is selected when the dialog opens, so a digit typed replaces it.
TEST_F(PreferencesTest, TypingReplacesTheFour) {
    AnswerWith([](QDialog* d) {
        // Typed before any click, while the field still has its opening focus and selection. If
        // the 7 were appended instead, the field would hold "47" and FIX would stay 4.
        TypeKey(d, Qt::Key_7);
        Choose({DialogControl::Degrees, DialogControl::Fixed}, nullptr)(d);
        ClickControl(d, IDOK);
    });
    Press({KeyCode::Preferences});
    EXPECT_EQ(FIX, 7);
}

// The digits field has the focus at first; Tab then reaches OK, Cancel and each group.
TEST_F(PreferencesTest, ChosenByKeyboard) {
    AnswerWith([](QDialog* d) {
        TypeKey(d, Qt::Key_Backspace);
        TypeKey(d, Qt::Key_7);
        // Three Tabs pass OK and Cancel and land in the first button group.
        for (int i = 0; i < 3; ++i) TypeKey(d, Qt::Key_Tab);
        TypeKey(d, Qt::Key_Down);
        TypeKey(d, Qt::Key_Space);
        TypeKey(d, Qt::Key_Tab);
        TypeKey(d, Qt::Key_Space);
        // Sent while the focus is still in a button group, so Return has to work as OK from there.
        TypeKey(d, Qt::Key_Return);
    });
    Press({KeyCode::Preferences});
    EXPECT_EQ(Mode, DEG);
    EXPECT_EQ(DisplayMode, SCIENTIFIC);
    EXPECT_EQ(FIX, 7);
    EXPECT_EQ(Indicator(Indicator::AngleMode), "Degrees");
    EXPECT_EQ(Indicator(Indicator::DisplayFormat), "Sci");
}

}  // namespace
