// Every call the calculator makes on its panel has its effect on the real keypad window:
// the display and the indicators show the text, a picture key shows its pressed picture while
// it is held, a message box and each dialog open with their texts, the desktop's clipboard
// holds what was put there, and a macro run holds picture keys for the count only.

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <fstream>
#include <functional>
#include <string>

#include "core/terms/keys.h"
#include "platform/file_dialog.h"
#include "platform/gdi_objects.h"
#include "platform/pressed_look.h"
#include "platform/resource_handles.h"
#include "platform/unattended_run.h"
#include "platform/window_objects.h"
#include "resources/window_ids.h"
#include "shell/bitmap_keys.h"
#include "tests/support/calculator_fixture.h"

namespace {

// The names PictureAt can report. A picture outside this list comes out as "no picture", so a new
// picture key needs both of its names here.
const char* const PictureNames[] = {"sqrup",  "sqrdn",  "entup",  "entdn",  "rolldnup", "rolldndn",
                                    "sigpup", "sigpdn", "sigmup", "sigmdn", "upline",   "dnline"};

// The words the rows expect for an icon: MessageIcon::Stop, for one, has to arrive as
// QMessageBox::Critical to read "stop".
const char* IconName(QMessageBox::Icon icon) {
    switch (icon) {
        case QMessageBox::Critical: return "stop";
        case QMessageBox::Warning: return "exclamation";
        case QMessageBox::Information: return "asterisk";
        case QMessageBox::Question: return "question";
        case QMessageBox::NoIcon: return "no icon";
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn when an icon has no case.
    return "?";
}

// The keypad as a user meets it, for the cases below to call its panel and look at it.
class Keypad {
  public:
    // The panel and window_ are the same object, the first seen through the Panel interface. The
    // window and the answerer are held by reference and must outlive this object.
    Keypad(TAbacordWindow& window, ModalAnswerer& modals, const std::string& dir)
        : panel(window), dir(dir), window_(window), modals_(modals) {}

    // The text of a label of the keypad, as the widget holds it.
    std::string Label(int id) {
        // A missing label gives a text of its own, so a wrong id cannot pass for a label that is
        // empty.
        auto* label = qobject_cast<QLabel*>(ControlOf(window_.Window()->top, id));
        return label != nullptr ? label->text().toStdString() : "(no label)";
    }

    // The name of the picture shown in the rectangle, or "no picture".
    std::string PictureAt(const RECT& r) {
        // Grabbing renders the widget as it looks now, and right and bottom lie just outside the
        // rectangle, so the differences are its size. The conversion matters because QImage
        // equality compares the format as well as the pixels.
        const QImage shown =
            window_.Window()
                ->client->grab(QRect(r.left, r.top, r.right - r.left, r.bottom - r.top))
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        for (const char* name : PictureNames) {
            // The pictures are made for ratio 1, and images of different sizes are never equal, so
            // the grab has to come out at ratio 1 too.
            if (PictureAtRatio(LoadBitmap(name), 1) == shown) return name;
        }
        return "no picture";
    }

    // Flashes the picture key and tells which picture showed while it was held, and after.
    std::string Flash(unsigned char code) {
        // The rect of a picture key is a pointer to a member of the window, applied here to this
        // window. The code must belong to a picture key, since the result of BitmapKeyOf is used
        // unchecked.
        const RECT& r = window_.*BitmapKeyOf(code)->rect;
        // Stays "no hold" if the watcher is never called, which makes the row fail. If it is
        // called more than once, the last picture seen counts.
        std::string held = "no hold";
        SetPressedLookWatcher([&](bool) { held = PictureAt(r); });
        panel.FlashPictureKey(code);
        // The watcher refers to the local variables held and r, so it has to be removed before
        // they go out of scope.
        SetPressedLookWatcher(nullptr);
        return "held " + held + ", then " + PictureAt(r);
    }

    // The next message box, as "caption | text | icon".
    std::string Message() {
        if (modals_.messages.empty()) return "no message box";
        // Copied before pop_front, which destroys the element that front refers to. Messages come
        // out in the order they were shown.
        const SeenMessage m = modals_.messages.front();
        modals_.messages.pop_front();
        return m.caption + " | " + m.text + " | " + IconName(m.icon);
    }

    // Answers the next dialog with the steps; its title is kept in `opened`.
    void Answer(std::function<void(QDialog*)> steps) {
        // Must be called before the panel call that opens the dialog, as that call returns only
        // once the dialog has closed. The steps are copied, but this object is captured by pointer
        // and must still exist then.
        modals_.Answer([this, steps](QDialog* d) {
            opened = d->windowTitle().toStdString();
            steps(d);
            if (d->isVisible()) {  // never leave the test waiting on it
                // The added words differ from the text a row expects, so a dialog that its steps
                // did not close fails the row even though the test goes on.
                opened += " (left open)";
                d->reject();
            }
        });
    }

    // "title -> OK" or "title -> Cancel".
    std::string Outcome(bool ok) { return opened + (ok ? " -> OK" : " -> Cancel"); }

    Panel& panel;
    // Keeps this text when a call opens no dialog, so Outcome then gives "no dialog -> Cancel",
    // which no row expects.
    std::string opened = "no dialog";
    std::string dir;  // a directory of the test's own

  private:
    TAbacordWindow& window_;
    ModalAnswerer& modals_;
};

// Clicks in the order given, so a choice has to stand before the IDOK or IDCANCEL that closes the
// dialog.
void Click(QDialog* d, std::initializer_list<int> ids) {
    for (int id : ids) ClickControl(d, id);
}

QClipboard* Board() {
    return QGuiApplication::clipboard();
}

// The effect is a plain function pointer, so the lambda of a row can capture nothing and reaches
// the keypad, the answers and the directory through its argument alone.
struct PanelCall {
    const char* name;
    std::string (*effect)(Keypad&);  // makes the call; what the user meets
    const char* seen;
};

// GoogleTest finds this by the argument's namespace and prints the row's name with a failure;
// without it the row would be printed as raw bytes.
void PrintTo(const PanelCall& c, std::ostream* os) {
    *os << c.name;
}

constexpr char LongPath[] =
    "/home/user/Macros Folder With A Long Name/Another Folder With A Long Name/Sum.abk";

// A row makes its call and turns what can be observed into one text, compared with seen. Each row
// runs in a new fixture, so none may rely on what another left behind.
const PanelCall PanelCalls[] = {
    {"ShowDisplay",
     [](Keypad& k) {
         k.panel.ShowDisplay("-1.500000000E-100");
         return k.Label(ID_DISPLAY);
     },
     "-1.500000000E-100"},
    {"ShowDisplay of a long path",
     [](Keypad& k) {
         k.panel.ShowDisplay(LongPath);
         return k.Label(ID_DISPLAY);
     },
     LongPath},
    {"ShowIndicator AngleMode",
     [](Keypad& k) {
         k.panel.ShowIndicator(Indicator::AngleMode, "Radians");
         return k.Label(IndicatorControl(Indicator::AngleMode));
     },
     "Radians"},
    {"ShowIndicator Shift",
     [](Keypad& k) {
         k.panel.ShowIndicator(Indicator::Shift, "SHIFT");
         return k.Label(IndicatorControl(Indicator::Shift));
     },
     "SHIFT"},
    {"ShowIndicator Hyperbolic",
     [](Keypad& k) {
         k.panel.ShowIndicator(Indicator::Hyperbolic, "HYP");
         return k.Label(IndicatorControl(Indicator::Hyperbolic));
     },
     "HYP"},
    {"ShowIndicator DisplayFormat",
     [](Keypad& k) {
         k.panel.ShowIndicator(Indicator::DisplayFormat, "Sci");
         return k.Label(IndicatorControl(Indicator::DisplayFormat));
     },
     "Sci"},
    {"ShowIndicator blank",
     [](Keypad& k) {
         // SHIFT is shown first so that the blank has something to replace. The blank is a single
         // space, and the label must hold that space, not an empty text.
         k.panel.ShowIndicator(Indicator::Shift, "SHIFT");
         k.panel.ShowIndicator(Indicator::Shift, " ");
         return k.Label(IndicatorControl(Indicator::Shift));
     },
     " "},
    {"FlashPictureKey SquareRoot", [](Keypad& k) { return k.Flash(KeyCode::SquareRoot); },
     "held sqrdn, then sqrup"},
    {"FlashPictureKey Enter", [](Keypad& k) { return k.Flash(KeyCode::Enter); },
     "held entdn, then entup"},
    {"FlashPictureKey RollDown", [](Keypad& k) { return k.Flash(KeyCode::RollDown); },
     "held rolldndn, then rolldnup"},
    {"FlashPictureKey SigmaPlus", [](Keypad& k) { return k.Flash(KeyCode::SigmaPlus); },
     "held sigpdn, then sigpup"},
    {"FlashPictureKey SigmaMinus", [](Keypad& k) { return k.Flash(KeyCode::SigmaMinus); },
     "held sigmdn, then sigmup"},
    {"ShowMessage Stop",
     [](Keypad& k) {
         k.panel.ShowMessage("Trig Error", "Value must be between -1 and 1", MessageIcon::Stop);
         return k.Message();
     },
     "Trig Error | Value must be between -1 and 1 | stop"},
    {"ShowMessage Exclamation",
     [](Keypad& k) {
         k.panel.ShowMessage("File Error", "Unable to open file", MessageIcon::Exclamation);
         return k.Message();
     },
     "File Error | Unable to open file | exclamation"},
    {"ShowMessage Asterisk",
     [](Keypad& k) {
         k.panel.ShowMessage("EEX", "Power not selected.", MessageIcon::Asterisk);
         return k.Message();
     },
     "EEX | Power not selected. | asterisk"},
    {"ShowAbout",
     [](Keypad& k) {
         // The answer is set first because ShowAbout waits for its dialog. The four spaces at the
         // end of the expected title are part of it.
         k.Answer([](QDialog* d) { Click(d, {IDOK}); });
         k.panel.ShowAbout();
         return k.opened;
     },
     "About Abacord    "},
    {"AskExponent OK",
     [](Keypad& k) {
         k.Answer([](QDialog* d) {
             SetEditText(d, DialogControl::ExponentField, "-7");
             Click(d, {IDOK});
         });
         // Starts at 0, so the expected -7 can only have come through the dialog.
         int16_t power = 0;
         // Called in a statement of its own: within the expression below, power might be turned
         // into text before the dialog had set it.
         const bool ok = k.panel.AskExponent(power);
         return k.Outcome(ok) + " " + std::to_string(power);
     },
     "X times 10 to the ... -> OK -7"},
    {"AskExponent Cancel",
     [](Keypad& k) {
         k.Answer([](QDialog* d) { Click(d, {IDCANCEL}); });
         int16_t power = 0;
         // The argument is evaluated before Outcome runs, so the title in opened is already that
         // of this dialog.
         return k.Outcome(k.panel.AskExponent(power));
     },
     "X times 10 to the ... -> Cancel"},
    {"AskRegister Store OK",
     [](Keypad& k) {
         // The register buttons have consecutive ids from register 00, so the first id plus 7 is
         // expected to give register 7. The recall dialog counts the same way from an id of its
         // own, up to 19 in the next row.
         k.Answer([](QDialog* d) { Click(d, {DialogControl::StoreRegister00 + 7, IDOK}); });
         // No register has the number -1, so a call that returned true without setting reg would
         // show.
         int reg = -1;
         const bool ok = k.panel.AskRegister(RegisterUse::Store, reg);
         return k.Outcome(ok) + " " + std::to_string(reg);
     },
     "Store -> OK 7"},
    {"AskRegister Recall OK",
     [](Keypad& k) {
         k.Answer([](QDialog* d) { Click(d, {DialogControl::RecallRegister00 + 19, IDOK}); });
         int reg = -1;
         const bool ok = k.panel.AskRegister(RegisterUse::Recall, reg);
         return k.Outcome(ok) + " " + std::to_string(reg);
     },
     "Recall -> OK 19"},
    {"AskRegister Recall Cancel",
     [](Keypad& k) {
         // A register is picked before Cancel, so the row shows that a pick alone does not make
         // the call return true.
         k.Answer([](QDialog* d) { Click(d, {DialogControl::RecallRegister00 + 3, IDCANCEL}); });
         int reg = -1;
         return k.Outcome(k.panel.AskRegister(RegisterUse::Recall, reg));
     },
     "Recall -> Cancel"},
    {"AskPreferences OK",
     [](Keypad& k) {
         // Both choices and the digits are set before OK. The expected "1 1 6 Radians Sci" lists
         // mode 1, display mode 1, 6 digits and the two texts for the indicators.
         k.Answer([](QDialog* d) {
             Click(d, {DialogControl::Radians, DialogControl::Scientific});
             SetEditText(d, DialogControl::DigitsField, "6");
             Click(d, {IDOK});
         });
         Preferences choice;
         const bool ok = k.panel.AskPreferences(choice);
         return k.Outcome(ok) + " " + std::to_string(choice.mode) + " " +
                std::to_string(choice.displayMode) + " " + std::to_string(choice.digits) + " " +
                choice.modeString + " " + choice.dispString;
     },
     "Preferences -> OK 1 1 6 Radians Sci"},
    {"AskPreferences Cancel",
     [](Keypad& k) {
         k.Answer([](QDialog* d) { Click(d, {DialogControl::Radians, IDCANCEL}); });
         Preferences choice;
         return k.Outcome(k.panel.AskPreferences(choice));
     },
     "Preferences -> Cancel"},
    {"AskMacroFile OK",
     [](Keypad& k) {
         const std::string file = k.dir + "/Sum.abk";
         std::ofstream(file) << "2\n3+\n";
         std::string field;
         // Capturing field and file by reference holds because AskMacroFile below runs these steps
         // before it returns. The field is read before it is overwritten, to show that it opens
         // with the pattern passed in.
         k.Answer([&](QDialog* d) {
             field = qobject_cast<QLineEdit*>(ControlOf(d, FileNameField))->text().toStdString();
             SetEditText(d, FileNameField, file);
             Click(d, {IDOK});
         });
         std::string path = "*.abk";
         const bool ok = k.panel.AskMacroFile(path);
         // The temporary path differs from run to run while the expected text is fixed, so a match
         // is reported in words. A path that does not match is quoted, to be read in the failure.
         return k.Outcome(ok) + " from \"" + field + "\", " +
                (path == file ? "the file typed" : "\"" + path + "\"");
     },
     "Load file containing Macro: -> OK from \"*.abk\", the file typed"},
    {"AskMacroFile Cancel",
     [](Keypad& k) {
         k.Answer([](QDialog* d) { Click(d, {IDCANCEL}); });
         std::string path = "*.abk";
         // The path is passed by reference and read only when it is appended, after the dialog has
         // closed, so a path changed in spite of Cancel would show.
         return k.Outcome(k.panel.AskMacroFile(path)) + " \"" + path + "\"";
     },
     "Load file containing Macro: -> Cancel \"*.abk\""},
    {"PutClipboardText",
     [](Keypad& k) {
         // The old text is there so that a call that put nothing would be noticed.
         Board()->setText("old");
         k.panel.PutClipboardText("12.5");
         return Board()->text().toStdString();
     },
     "12.5"},
    {"TakeClipboardText",
     [](Keypad& k) {
         Board()->setText("-3e7");
         return k.panel.TakeClipboardText().value_or("nothing");
     },
     "-3e7"},
    {"TakeClipboardText of an empty clipboard",
     [](Keypad& k) {
         // An empty clipboard has to give no value at all: an empty string would come through
         // value_or as "" and fail the row.
         Board()->clear();
         return k.panel.TakeClipboardText().value_or("nothing");
     },
     "nothing"},
    {"PutClipboardText then TakeClipboardText",
     [](Keypad& k) {
         k.panel.PutClipboardText("-1.500000000E-100");
         return k.panel.TakeClipboardText().value_or("nothing");
     },
     "-1.500000000E-100"},
    {"MacroRunStarts and MacroRunEnds",
     [](Keypad& k) {
         // Whether keys come unattended, from a file: before, in the run, after (a run never
         // starts another).
         const auto now = [] { return std::string(UnattendedRun::InProgress() ? "run" : "-"); };
         // The state is sampled in separate statements to keep the order before, during and after;
         // a start that did nothing would give "- - -", a missing end "- run run".
         std::string seen = now();
         k.panel.MacroRunStarts();
         seen += " " + now();
         k.panel.MacroRunEnds();
         seen += " " + now();
         return seen;
     },
     "- run -"},
};

class PanelCallEffect : public CalculatorTest, public ::testing::WithParamInterface<PanelCall> {
  protected:
    // This override replaces the base's SetUp, so it has to call it for the keypad and the
    // answerer to be ready.
    void SetUp() override {
        CalculatorTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    QTemporaryDir dir;
};

TEST_P(PanelCallEffect, ReachesTheUser) {
    // Built anew for each row, so opened starts as "no dialog" and cannot hold the title from an
    // earlier row.
    Keypad keypadAsSeen(*keypad, *modals, dir.path().toStdString());
    EXPECT_EQ(GetParam().effect(keypadAsSeen), GetParam().seen);
}

// No name generator is given, so the tests are numbered by their place in the table, and a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(EveryCall, PanelCallEffect, ::testing::ValuesIn(PanelCalls));

using KeypadDisplayTest = CalculatorTest;

// The calculator shows its first number before the keypad exists: the display keeps its
// template's text until the first key.
TEST_F(KeypadDisplayTest, ShowsTheTemplatesZeroUntilTheFirstKey) {
    // The calculator's text and the template's differ, "0.0000" against "0", which is what lets
    // the next checks tell the two apart. Enter leaves the value at zero but makes the calculator
    // show it, so the display changes to the formatted text.
    EXPECT_STREQ(calc->Number, "0.0000");
    EXPECT_EQ(Display(), "0");
    Press({KeyCode::Enter});
    EXPECT_EQ(Display(), "0.0000");
}

}  // namespace
