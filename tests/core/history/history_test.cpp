// Undo and redo of every kind of action, the tape of a session, and the tape saved as a macro
// and run again on a fresh calculator.

#include "core/history/history.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/history/tape_macro.h"
#include "core/terms/keys.h"
#include "tests/support/recording_panel.h"

namespace {

namespace fs = std::filesystem;

// Drives a calculator through its History and checks that undo and redo bring back whole states,
// and that the tape can be read, saved as a macro and replayed. HistoryTest puts a ShownPanel over
// a RecordingPanel, the calculator over that and the History on top. A test queues dialog answers
// on the recording panel, presses the keys that use them, then compares snapshots from State() or
// Lines(). The tables of cases hold functions that take the fixture, and their rows start with
// Restart(), so that no history passes between them. The last test works on ShownPanel alone.
class HistoryTest : public ::testing::Test {
  public:
    void SetUp() override {
        dir_ = (fs::temp_directory_path() / "abacord-history-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so from here on dir_ names the
        // real directory. A failure ends SetUp at once, and the test body is then not run.
        ASSERT_NE(mkdtemp(dir_.data()), nullptr);
        Restart();
    }
    void TearDown() override {
        std::error_code ignored;
        // The error_code overload does not throw when a removal fails, so a leftover file cannot
        // fail a test that has passed.
        fs::remove_all(dir_, ignored);
    }

    // A freshly started calculator, with a history of its own.
    void Restart() {
        // The history works on the calculator, and the calculator on the shown panel, so the users
        // go before what they use: history, then calc, and only then are the panels replaced. They
        // are built again in the opposite order.
        history.reset();
        calc.reset();
        panel = std::make_unique<RecordingPanel>();
        shown = std::make_unique<ShownPanel>(*panel);
        calc = std::make_unique<TAbacord>(*shown);
        history = std::make_unique<History>(*calc, *shown);
    }

    void Keys(const std::string& keys) {
        // Key codes go up to 0xff, and a plain char may be signed: without the cast \x9a would be
        // a negative number before it became a key code.
        for (char k : keys) history->Key(static_cast<unsigned char>(k));
    }
    void Key(unsigned char key) { history->Key(key); }
    // Taken from both the calculator and the shown panel, so comparing two states also compares
    // the display text and the indicators, which the calculator's own fields need not tell apart.
    CalculatorState State() const { return CalculatorState::Of(*calc, *shown); }

    std::string Write(const std::string& name, const std::string& content) {
        const std::string path = dir_ + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the content is on
        // disk before the path is given to anyone who loads it.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // Loads the file through the Load key's dialog, as one action.
    void LoadThroughTheKey(const std::string& path) {
        panel->macroFileAnswers.push_back(path);
        Key(KeyCode::Load);
    }

    // Gathers the tape's lines, undone ones included, into a list that can be held against a later
    // one.
    std::vector<TapeLine> Lines() const {
        std::vector<TapeLine> lines;
        for (size_t i = 0; i < history->tape().LineCount(); ++i) {
            lines.push_back(history->tape().Line(i));
        }
        return lines;
    }

    // Declared in the order they depend on each other. Members are destroyed last to first, so the
    // history goes before the calculator, and the calculator before the panels it draws on.
    std::unique_ptr<RecordingPanel> panel;
    std::unique_ptr<ShownPanel> shown;
    std::unique_ptr<TAbacord> calc;
    std::unique_ptr<History> history;
    std::string dir_;
};

// One row of a table. The functions get the fixture as an argument because the table is built
// before Restart() makes the calculator they will run on; they must reach calc, panel and history
// through it and not keep pointers to them.
struct ActionCase {
    const char* name;
    std::function<void(HistoryTest&)> before;  // the session up to the action
    std::function<void(HistoryTest&)> action;
};

// The whole state as the test's messages show it.
std::string Described(const CalculatorState& state) {
    // For messages only; the verdict comes from the comparison of states. std::to_string gives six
    // decimals, and registers and most sums are left out, so two states that differ can still read
    // the same here.
    const TAbacordState& s = state.calculator;
    return "display \"" + state.shown.display + "\" number \"" + s.Number + "\" X " +
           std::to_string(static_cast<double>(s.stack.X)) + " Y " +
           std::to_string(static_cast<double>(s.stack.Y)) + " n " + std::to_string(s.sumcount) +
           " shift " + std::to_string(s.shf) + " hyp " + std::to_string(s.hyp) + " mode " +
           s.ModeString;
}

}  // namespace

// Each action here must be exactly one step: a single Undo has to give the state before it, and a
// single Redo the state after it. A row whose action takes two steps would fail at the first
// comparison.
TEST_F(HistoryTest, EveryKindOfActionIsUndoneAndRedoneWhole) {
    const std::vector<ActionCase> cases = {
        {"digit", [](HistoryTest& t) { t.Keys("12"); }, [](HistoryTest& t) { t.Keys("5"); }},
        {"operation", [](HistoryTest& t) { t.Keys("3\r4"); }, [](HistoryTest& t) { t.Keys("+"); }},
        {"picture key by mouse", [](HistoryTest& t) { t.Keys("9"); },
         [](HistoryTest& t) { t.history->PictureKey(KeyCode::SquareRoot, &TAbacord::Sqrt); }},
        {"ENTER by mouse", [](HistoryTest& t) { t.Keys("9"); },
         [](HistoryTest& t) { t.history->PictureKey(KeyCode::Enter, &TAbacord::Ent); }},
        {"picture key by key", [](HistoryTest& t) { t.Keys("9"); },
         [](HistoryTest& t) { t.Key(KeyCode::SquareRoot); }},
        {"Clear",
         [](HistoryTest& t) {
             // One observation is added first, so that Clear has sums to wipe as well as the
             // stack, and undo has to bring both back.
             t.Keys("2");
             t.Key(KeyCode::SigmaPlus);
         },
         [](HistoryTest& t) { t.Key(KeyCode::Clear); }},
        {"Clx over an entry", [](HistoryTest& t) { t.Keys("\r123"); },
         [](HistoryTest& t) { t.Key(KeyCode::Clx); }},
        {"SIGMA+", [](HistoryTest& t) { t.Keys("4\r3"); },
         [](HistoryTest& t) { t.Key(KeyCode::SigmaPlus); }},
        {"SIGMA-",
         [](HistoryTest& t) {
             // The pair removed differs from the pair added, so the count returns to 0 but the
             // sums do not. An undo that merely cleared the statistics would be found out.
             t.Keys("4\r3");
             t.Key(KeyCode::SigmaPlus);
             t.Keys("1\r2");
         },
         [](HistoryTest& t) { t.Key(KeyCode::SigmaMinus); }},
        {"SHIFT", [](HistoryTest& t) { t.Keys("2"); },
         [](HistoryTest& t) { t.Key(KeyCode::Shift); }},
        {"Sto", [](HistoryTest& t) { t.Keys("7"); },
         [](HistoryTest& t) {
             // The answer waits in the panel until the Store key opens its dialog. Queued after
             // the key, it would come too late, and the dialog would count as cancelled.
             t.panel->registerAnswers.push_back(7);
             t.Key(KeyCode::Store);
         }},
        {"Rcl over an entry",
         [](HistoryTest& t) {
             // Puts 7 in register 3 and then leaves 55 open as an entry, so the recall replaces a
             // number still being typed and undo must give back the open entry, not only its
             // value.
             t.Keys("7");
             t.panel->registerAnswers.push_back(3);
             t.Key(KeyCode::Store);
             t.Keys("55");
         },
         [](HistoryTest& t) {
             t.panel->registerAnswers.push_back(3);
             t.Key(KeyCode::Recall);
         }},
        {"Preferences OK", [](HistoryTest& t) { t.Keys("2\r3"); },
         [](HistoryTest& t) {
             t.panel->preferencesAnswers.push_back(PreferencesOf(RAD, SCIENTIFIC, 6));
             t.Key(KeyCode::Preferences);
         }},
        {"Paste", [](HistoryTest& t) { t.Keys("8"); },
         [](HistoryTest& t) {
             t.panel->clipboard = "42.5";
             t.history->Command("Paste", &TAbacord::CMPaste);
         }},
        {"a macro run",
         [](HistoryTest& t) {
             // The file has two lines and several keys, yet the Run key must be undone as one
             // step. Loading it is part of the session before, so that undo leaves the macro
             // loaded.
             t.LoadThroughTheKey(t.Write("run.abk", "2\\q3+\n5*"));
             t.Keys("6");
         },
         [](HistoryTest& t) { t.Key(KeyCode::Run); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.before(*this);
        const CalculatorState before = State();
        c.action(*this);
        const CalculatorState after = State();
        // Without this check the row could mislead: an action that changes nothing makes no step,
        // and the Undo below would take back the last key of the preparation instead.
        ASSERT_FALSE(after == before) << "the action changed nothing: " << Described(after);

        ASSERT_TRUE(history->Undo());
        EXPECT_TRUE(State() == before) << Described(State()) << "\nnot\n" << Described(before);
        // State() reads what ShownPanel remembers, while panel->display is what reached the
        // screen. Both are checked because an undo that restored the memory but did not redraw
        // would pass the comparison above.
        EXPECT_EQ(panel->display, before.shown.display) << "the display shows it";
        // The shown indicators are an array and the panel's are a map by name. In the array, 0 is
        // the angle mode, 1 is SHIFT and 3 is the display format.
        EXPECT_EQ(panel->indicators.at(Indicator::Shift), before.shown.indicators[1]);
        EXPECT_EQ(panel->indicators.at(Indicator::AngleMode), before.shown.indicators[0]);

        ASSERT_TRUE(history->Redo());
        EXPECT_TRUE(State() == after) << Described(State()) << "\nnot\n" << Described(after);
        EXPECT_EQ(panel->display, after.shown.display);
        EXPECT_EQ(panel->indicators.at(Indicator::DisplayFormat), after.shown.indicators[3]);
        EXPECT_FALSE(history->CanRedo());
        panel->messages.clear();
    }
}

// The history keeps the core's own state value, and the calculator keeps nothing outside it
// but its panel and the run in hand: a field added anywhere else would not be undone.
static_assert(std::is_same_v<decltype(CalculatorState::calculator), TAbacordState>);
static_assert(std::is_base_of_v<TAbacordFields, TAbacord>);
// A member added to TAbacord itself makes the left side larger than the three parts on the right,
// and the build stops. Growth of TAbacordFields adds the same to both sides and passes.
static_assert(sizeof(TAbacord) == sizeof(TAbacordFields) + sizeof(Panel*) +
                                      sizeof(std::unique_ptr<MacroRun, MacroRunDeleter>));

// Unlike an ActionCase, the action may be several steps, since the test undoes as many as were
// added. The probe also runs on a calculator that never saw the action, so it must make sense
// there too.
struct StatePartCase {
    const char* part;
    std::function<void(HistoryTest&)> before;  // the session up to the action, kept
    std::function<void(HistoryTest&)> action;  // changes the part; then undone
    std::function<void(HistoryTest&)> probe;   // keys whose displays depend on the part
};

// Each part of the state changed and undone: the whole-state comparison and the keys that
// read the part must both find the calculator as the same keys without the action leave it.
// A part that undo left as the action made it would show in the probe's displays, whatever
// the comparison says.
TEST_F(HistoryTest, EachPartOfTheStateIsTakenBackByUndo) {
    // Captures nothing itself, but the rows hold it by reference, so it has to be declared before
    // the table and live as long as it.
    const auto registerAnswer = [](HistoryTest& t, int reg) {
        t.panel->registerAnswers.push_back(reg);
    };
    const std::vector<StatePartCase> cases = {
        {"the stack", [](HistoryTest&) {}, [](HistoryTest& t) { t.Keys("1\r2\r3\r4\r5\r"); },
         [](HistoryTest& t) {
             for (int i = 0; i < 5; ++i) t.Key(KeyCode::RollDown);
         }},
        {"the number being typed", [](HistoryTest& t) { t.Keys("12"); },
         [](HistoryTest& t) { t.Keys("34"); }, [](HistoryTest& t) { t.Keys("5\r"); }},
        {"a number closed by CHS", [](HistoryTest& t) { t.Keys("6"); },
         [](HistoryTest& t) { t.Key(KeyCode::ChangeSign); }, [](HistoryTest& t) { t.Keys("2+"); }},
        {"SHIFT", [](HistoryTest& t) { t.Keys("0.5\r"); },
         [](HistoryTest& t) { t.Key(KeyCode::Shift); },
         [](HistoryTest& t) { t.Key(KeyCode::Sin); }},
        {"HYP", [](HistoryTest& t) { t.Keys("1\r"); },
         [](HistoryTest& t) {
             // HYP is reached by SHIFT and then Exchange, two keys and two steps. One Undo would
             // leave SHIFT on, which is why the loop below goes by the count of done actions.
             t.Key(KeyCode::Shift);
             t.Key(KeyCode::Exchange);
         },
         [](HistoryTest& t) { t.Key(KeyCode::Sin); }},
        {"a register", [](HistoryTest& t) { t.Keys("7"); },
         [&](HistoryTest& t) {
             registerAnswer(t, 3);
             t.Key(KeyCode::Store);
         },
         [&](HistoryTest& t) {
             registerAnswer(t, 3);
             t.Key(KeyCode::Recall);
         }},
        {"a register's -0 over 0", [](HistoryTest& t) { t.Keys("0\x27"); },
         [&](HistoryTest& t) {
             // The key \x27 makes the 0 typed a -0. The two are equal under ==, so a plain
             // comparison of values could miss a register left at -0; the recall in the probe puts
             // the register's own text on the display, where the sign can be seen.
             registerAnswer(t, 5);
             t.Key(KeyCode::Store);
         },
         [&](HistoryTest& t) {
             t.Keys("1");
             registerAnswer(t, 5);
             t.Key(KeyCode::Recall);
         }},
        {"the sums", [](HistoryTest& t) { t.Keys("4\r3"); },
         [](HistoryTest& t) { t.Key(KeyCode::SigmaPlus); },
         [](HistoryTest& t) {
             t.history->Command("Number of Observations", &TAbacord::CMSumCt);
             // The display left for comparison is this one. With 3 in X when SIGMA+ was pressed, a
             // sum that undo had missed would show here.
             t.history->Command("sum ( x )", &TAbacord::CMSumx);
         }},
        {"the angle mode", [](HistoryTest&) {},
         [](HistoryTest& t) {
             t.panel->preferencesAnswers.push_back(PreferencesOf(RAD, ISFIXED, 4));
             t.Key(KeyCode::Preferences);
         },
         [](HistoryTest& t) {
             // The sine of 1 tells the modes apart: 0.0175 in degrees, as a fresh calculator takes
             // it, and 0.8415 in radians, had undo left the new mode.
             t.Keys("1");
             t.Key(KeyCode::Sin);
         }},
        {"the display format and digits", [](HistoryTest&) {},
         [](HistoryTest& t) {
             t.panel->preferencesAnswers.push_back(PreferencesOf(DEG, SCIENTIFIC, 6));
             t.Key(KeyCode::Preferences);
         },
         [](HistoryTest& t) { t.Keys("2\r"); }},
        {"the macro file", [](HistoryTest& t) { t.LoadThroughTheKey(t.Write("first.abk", "1+")); },
         [](HistoryTest& t) { t.LoadThroughTheKey(t.Write("second.abk", "2*")); },
         [](HistoryTest& t) {
             // The run takes its keys from the file loaded, so this adds if first.abk is back in
             // place and multiplies if second.abk was left.
             t.Keys("5");
             t.Key(KeyCode::Run);
         }},
        {"the display text alone", [](HistoryTest& t) { t.Keys("5\r"); },
         [](HistoryTest& t) { t.Key(KeyCode::Backspace); },
         [](HistoryTest& t) { t.Key(KeyCode::Backspace); }},
        {"the file name shown", [](HistoryTest& t) { t.Keys("8"); },
         [](HistoryTest& t) { t.history->Command("Macro in use", &TAbacord::CMMac); },
         [](HistoryTest& t) { t.Key(KeyCode::Clx); }},
    };
    for (const StatePartCase& c : cases) {
        SCOPED_TRACE(c.part);
        // Reads the indicators before the probe as well as after it, because the probe's keys may
        // change them: a SHIFT left on would be used up by the sine and no longer show at the end.
        const auto probed = [&c](HistoryTest& t) {
            std::vector<std::string> shown;
            for (const auto& [which, text] : t.panel->indicators) shown.push_back(text);
            c.probe(t);
            shown.push_back(t.panel->display);
            for (const auto& [which, text] : t.panel->indicators) shown.push_back(text);
            return shown;
        };
        Restart();
        c.before(*this);
        const CalculatorState before = State();
        // Counts the steps of the preparation, so that the undoing stops right there however many
        // steps the action took.
        const size_t doneBefore = history->tape().DoneActions();
        c.action(*this);
        ASSERT_FALSE(State() == before) << "the action changed nothing";
        while (history->tape().DoneActions() > doneBefore) ASSERT_TRUE(history->Undo());
        EXPECT_TRUE(State() == before) << Described(State()) << "\nnot\n" << Described(before);
        const std::vector<std::string> undone = probed(*this);

        // The yardstick: the same preparation on a new calculator, without the action or any undo.
        // The probe must show the same texts there as on the calculator that was undone.
        Restart();
        c.before(*this);
        EXPECT_EQ(undone, probed(*this)) << "the keys after it find it otherwise";
    }
}

// Nothing to take back: no step, no line of the tape, and what could be redone still can be.
TEST_F(HistoryTest, AnActionThatChangesNothingIsNoStep) {
    const std::vector<ActionCase> cases = {
        {"Copy", [](HistoryTest& t) { t.Keys("1\r0.5+"); },
         [](HistoryTest& t) { t.history->Command("Copy", &TAbacord::CMCut); }},
        {"a refused query", [](HistoryTest& t) { t.Keys("2\r"); },
         [](HistoryTest& t) { t.history->Command("Mean ( x )", &TAbacord::CMMeanx); }},
        {"a cancelled dialog", [](HistoryTest& t) { t.Keys("3\r\r"); },
         [](HistoryTest& t) { t.Key(KeyCode::Store); }},
        {"the About box", [](HistoryTest& t) { t.Keys("4\r"); },
         [](HistoryTest& t) { t.Key(KeyCode::About); }},
        {"a key with no operation", [](HistoryTest& t) { t.Keys("5\r"); },
         [](HistoryTest& t) { t.Key(KeyCode::Underscore); }},
        {"a refused function", [](HistoryTest& t) { t.Keys("0\r1"); },
         [](HistoryTest& t) { t.Key(KeyCode::Log); }},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        c.before(*this);
        // Ends with the last key of the preparation taken back, so that there is something to
        // redo, which a real step would drop. The rows rely on it: in the Log row the 1 is gone
        // and 0 is on the display, and the logarithm of 0 is refused.
        ASSERT_TRUE(history->Undo());
        ASSERT_TRUE(history->Redo());
        ASSERT_TRUE(history->Undo());
        const CalculatorState before = State();
        const std::vector<TapeLine> lines = Lines();
        c.action(*this);
        EXPECT_TRUE(State() == before) << Described(State());
        EXPECT_EQ(Lines(), lines);
        EXPECT_TRUE(history->CanRedo()) << "the action undone can still be redone";
        // That CanRedo says yes is not enough. The redo must work and its undo must lead to the
        // same state, or the action has disturbed the stored steps.
        ASSERT_TRUE(history->Redo());
        ASSERT_TRUE(history->Undo());
        EXPECT_TRUE(State() == before);
    }
    // The Copy of the issue: the next undo takes back the +.
    Restart();
    Keys("1\r0.5+");
    history->Command("Copy", &TAbacord::CMCut);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(panel->display, "0.5");
}

// A key typed with the Shift key held: the Shift key armed SHIFT as it went down, and the
// two are one step and one line.
TEST_F(HistoryTest, AKeyTypedWithShiftHeldIsOneStepWithTheShift) {
    constexpr auto Held = History::ShiftKey::Held;
    Keys("1\r0.5");
    const CalculatorState beforeShift = State();
    Key(KeyCode::Shift);
    // Held says that the Shift key was still down, which lets this key join the SHIFT step just
    // before it. Both then go back with the single Undo below.
    history->Key(KeyCode::Add, Held);
    EXPECT_EQ(panel->display, "1.5000");
    EXPECT_EQ(Lines().back().text, "SHIFT +");
    ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(State() == beforeShift) << Described(State());
    EXPECT_EQ(panel->indicators.at(Indicator::Shift), " ");
    // With 0.5 in X and degrees in use the sine is 0.0087. Had SHIFT survived the undo, the arc
    // sine would give 30.0000.
    Key(KeyCode::Sin);
    EXPECT_EQ(panel->display, "0.0087") << "the sine, not the arc sine";
    ASSERT_TRUE(history->Undo());
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(panel->display, "0.0087");

    // A letter's shifted meaning: one step, and the macro saved presses SHIFT for it.
    Restart();
    Keys("1");
    Key(KeyCode::Shift);
    history->Key(KeyCode::ToRadians, Held);
    EXPECT_EQ(panel->display, "57.2958") << "->deg";
    EXPECT_EQ(Lines().back().text, "SHIFT ->rd");
    // In macro text \f stands for SHIFT and \d for the ->rd key, so the joined step is still
    // written as the two keys a run has to press.
    EXPECT_EQ(TapeAsMacro(history->tape()).text, "1\\f\\d");
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(panel->display, "1");
    EXPECT_EQ(calc->shf, 0);
    ASSERT_TRUE(history->Undo());
    EXPECT_FALSE(history->CanUndo());

    // Released before the key, the Shift key is a step of its own; pressed again, it never
    // joins the one before; and a key that comes after an undo joins nothing.
    Restart();
    // The keys here come without Held, so SHIFT and sqrt stay two steps even though the tape shows
    // them on one line. Steps and lines are counted apart.
    Keys("2");
    Key(KeyCode::Shift);
    Key(KeyCode::SquareRoot);
    EXPECT_EQ(Lines().back().text, "SHIFT sqrt");
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(calc->shf, 1) << "SHIFT, a step of its own";
    // A Shift key does not join a SHIFT before it, even with Held. It turns SHIFT off as a step of
    // its own, so it takes two undos to come back to the plain 2.
    history->Key(KeyCode::Shift, Held);
    EXPECT_EQ(calc->shf, 0);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(calc->shf, 1);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(panel->display, "2");
    EXPECT_EQ(calc->shf, 0);
    // The undo and redo between the two keys break the link: the + comes with Held but is its own
    // step, and undoing it leaves SHIFT on.
    Key(KeyCode::Shift);
    ASSERT_TRUE(history->Undo());
    ASSERT_TRUE(history->Redo());
    history->Key(KeyCode::Add, Held);
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(calc->shf, 1) << "after a redo the Shift key's step is its own";
}

TEST_F(HistoryTest, ANewActionAfterAnUndoDropsTheRedoList) {
    Keys("1+2");
    ASSERT_TRUE(history->Undo());
    ASSERT_TRUE(history->Undo());
    EXPECT_TRUE(history->CanRedo());
    // The undos left 1 as an open entry, so the 7 continues it to 17. The + and the 2 can no
    // longer be redone, and their lines go with them.
    Keys("7");
    EXPECT_FALSE(history->CanRedo());
    EXPECT_FALSE(history->Redo());
    EXPECT_EQ(panel->display, "17") << "the number typed goes on";
    ASSERT_EQ(Lines().size(), 1u) << "the lines taken back are gone from the tape";
    EXPECT_EQ(Lines()[0].text, "17");
}

TEST_F(HistoryTest, AThousandActionsAreTakenBackOneByOne) {
    std::vector<CalculatorState> states = {State()};
    // The number of actions has to stay above History::UndoLevels. Otherwise the check for the
    // limit would prove nothing, and the index into states below could run past its start.
    for (int i = 0; i < 1100; ++i) {
        Keys(i % 2 == 0 ? "1" : "+");
        states.push_back(State());
    }
    for (int undone = 1; undone <= static_cast<int>(History::UndoLevels); ++undone) {
        ASSERT_TRUE(history->Undo()) << undone;
        // states holds the starting state and one more after each action, 1101 in all. After one
        // undo the index is 1099, the state before the last key.
        ASSERT_TRUE(State() == states[states.size() - 1 - undone]) << undone;
    }
    EXPECT_FALSE(history->CanUndo()) << "no more than the levels kept";
    for (int redone = 1; redone <= static_cast<int>(History::UndoLevels); ++redone) {
        ASSERT_TRUE(history->Redo());
    }
    EXPECT_TRUE(State() == states.back());
}

TEST_F(HistoryTest, NothingToUndoOrRedoOnAFreshCalculator) {
    EXPECT_FALSE(history->CanUndo());
    EXPECT_FALSE(history->CanRedo());
    EXPECT_FALSE(history->Undo());
    Keys("4");
    EXPECT_TRUE(history->CanUndo());
    EXPECT_FALSE(history->CanRedo());
    history->Undo();
    EXPECT_FALSE(history->CanUndo());
    EXPECT_TRUE(history->CanRedo());
}

TEST_F(HistoryTest, TheTapeShowsAShortSessionLineByLine) {
    // Digits typed in a row share a line, so 12.5 is four actions but one line. The 4 and the *
    // give 50, and .5 stays open for the SHIFT sin that follows.
    Keys("12.5\r4*.5");
    Key(KeyCode::Shift);
    Key(KeyCode::Sin);
    panel->registerAnswers.push_back(7);
    Key(KeyCode::Store);
    panel->preferencesAnswers.push_back(PreferencesOf(RAD, SCIENTIFIC, 6));
    Key(KeyCode::Preferences);
    const std::string path = Write("file.abk", "2*");
    LoadThroughTheKey(path);
    Key(KeyCode::Run);
    history->PictureKey(KeyCode::RollDown, &TAbacord::Roll);
    ASSERT_TRUE(history->Undo());

    struct Expected {
        std::string text, x;
        bool undone;
    };
    const std::vector<Expected> expected = {
        {"12.5", "12.5", false},
        {"ENTER", "12.5000", false},
        {"4", "4", false},
        {"*", "50.0000", false},
        {".5", ".5", false},
        {"SHIFT sin", "30.0000", false},
        {"Sto 07", "30.0000", false},
        {"Preferences: Radians Sci 6", "3.000000E+01", false},
        {"Load file.abk", "3.000000E+01", false},
        {"Run file.abk", "6.000000E+01", false},
        {"ROLL", "6.000000E+01", true},
    };
    const std::vector<TapeLine> lines = Lines();
    // Fatal, because the loop below uses one index for both lists and must not run past the
    // shorter.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].text, expected[i].text) << i;
        EXPECT_EQ(lines[i].x, expected[i].x) << i;
        EXPECT_EQ(lines[i].undone, expected[i].undone) << i;
    }
    EXPECT_EQ(Tape::Shown(lines[1]), "ENTER" + std::string(34, ' ') + "12.5000");

    // A digit undone shortens the number's line; the whole number undone greys it.
    Restart();
    Keys("12");
    history->Undo();
    EXPECT_EQ(Lines().at(0).text, "1");
    EXPECT_FALSE(Lines().at(0).undone);
    history->Undo();
    // A line with no done action left keeps its full text, 12, and is only marked undone. With one
    // of its two digits redone it shows just the done part, 1.
    EXPECT_TRUE(Lines().at(0).undone);
    EXPECT_EQ(Lines().at(0).text, "12");
    history->Redo();
    EXPECT_EQ(Lines().at(0).text, "1");
}

TEST_F(HistoryTest, TheTapeKeepsTheLastTenThousandActions) {
    // ENTER between the digits keeps them from sharing a line, so actions and lines are equal in
    // number, and the five beyond the limit are five whole lines dropped at the top.
    for (size_t i = 0; i < Tape::MostActions + 5; ++i) Keys(i % 2 == 0 ? "1" : "\r");
    EXPECT_EQ(history->tape().Actions().size(), Tape::MostActions);
    const Tape::Changes changes = history->tape().TakeChanges();
    EXPECT_EQ(changes.droppedAtTop, 5u);
    EXPECT_EQ(history->tape().LineCount(), Tape::MostActions);
}

// The saved macro, run by the Run key on a freshly started calculator, leaves it as the
// session did and then pressed ENTER as the end of a macro file does.
TEST_F(HistoryTest, TheTapeSavedAsAMacroRunsToTheSameDisplay) {
    // Some strings are split because a hex escape takes in every hex digit that follows: \x08
    // followed directly by 1 would be read as the single code \x81.
    const std::vector<std::string> sessions = {
        "12.5\r4*.5\x9a\xd0",  // SHIFT sin
        "3\r4+\x9a\r2/",       // SHIFT ENTER
        "9\xcf\x9a\xcf\x08\x08"
        "1\xf6"
        "7\x27\x28",  // sqrt, SHIFT sqrt, <---, Clx, CHS, ROLL
    };
    for (const std::string& keys : sessions) {
        SCOPED_TRACE(keys);
        Restart();
        Keys(keys);
        history->PictureKey(KeyCode::SquareRoot, &TAbacord::Sqrt);
        history->PictureKey(KeyCode::Enter, &TAbacord::Ent);
        const TapeMacro macro = TapeAsMacro(history->tape());
        EXPECT_TRUE(macro.Exact()) << SavedMacroNote(macro);
        // A run ends with ENTERs that the session did not have. They are pressed on the calculator
        // directly, past the history, to bring the session to the point where the replay will
        // stop.
        for (int i = 0; i < macro.trailingEnters; ++i) calc->Ent();
        calc->Process(KeyCode::LetterN);  // the Run key's closing steps
        const CalculatorState session = State();

        Restart();
        calc->LoadMacro(Write("saved.abk", macro.text));
        calc->Process(KeyCode::Run);
        const CalculatorState replay = State();
        // The states are compared part by part and not as a whole, because the replay has a macro
        // file loaded, which is part of the state, and the session has none.
        EXPECT_EQ(replay.shown.display, session.shown.display);
        EXPECT_STREQ(replay.calculator.Number, session.calculator.Number);
        EXPECT_TRUE(replay.calculator.stack == session.calculator.stack)
            << Described(replay) << "\nnot\n"
            << Described(session);
        EXPECT_EQ(replay.calculator.shf, session.calculator.shf);
    }
}

TEST_F(HistoryTest, ALineWithoutENTERBeyondItsRoomIsBrokenAndSaidSo) {
    Keys(std::string(15, '1'));
    for (int i = 0; i < 40; ++i) Key(KeyCode::ChangeSign);
    std::string signs;
    for (int i = 0; i < 31; ++i) signs += "\\H";
    const TapeMacro macro = TapeAsMacro(history->tape());
    // Each sign change is written as two characters, \H. The first line holds 15 digits and 31 of
    // them, 15 + 62 = 77 characters; the other 9 make the 18 characters after the break. That
    // break is one more ENTER than the session had, so the macro is no longer exact.
    EXPECT_EQ(macro.text, std::string(15, '1') + signs + "\n" + signs.substr(0, 18));
    EXPECT_EQ(macro.brokenLines, 1);
    EXPECT_FALSE(macro.Exact());
    EXPECT_NE(SavedMacroNote(macro).find("were broken"), std::string::npos);
}

TEST_F(HistoryTest, TheSavedMacroWritesEscapesAndSaysWhatItCannotHold) {
    Keys("2\r3");
    Key(KeyCode::Shift);
    Key(KeyCode::Sin);
    panel->registerAnswers.push_back(4);
    Key(KeyCode::Store);
    panel->clipboard = "5";
    history->Command("Paste", &TAbacord::CMPaste);
    // Copy changes nothing and so is not on the tape. That is why the list of what was left out
    // below names Paste alone.
    history->Command("Copy", &TAbacord::CMCut);
    const TapeMacro macro = TapeAsMacro(history->tape());
    EXPECT_EQ(macro.text, "2\n3\\f\\s\\S");
    // The text has \S for the Store key but no place for the register 4 chosen in its dialog, so a
    // run has to ask for it again.
    EXPECT_TRUE(macro.asksAgain);
    EXPECT_EQ(macro.leftOut, std::vector<std::string>{"Paste"});
    EXPECT_EQ(macro.trailingEnters, 2);
    const std::string note = SavedMacroNote(macro);
    EXPECT_NE(note.find("their dialogs ask again"), std::string::npos) << note;
    EXPECT_NE(note.find("Paste"), std::string::npos) << note;

    // From a picked line: the actions from it on.
    EXPECT_EQ(TapeAsMacro(history->tape(), history->tape().Line(3).firstAction).text, "\\f\\s\\S");
}

TEST_F(HistoryTest, AMacroRunIsOneActionWithTheFileItRan) {
    LoadThroughTheKey(Write("steps.abk", "1\\q\n2+\n"));
    Keys("5");
    Key(KeyCode::Run);
    EXPECT_EQ(Lines().back().text, "Run steps.abk");
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(panel->display, "5");
    // The undone run is not written, though its line is still on the tape: only done actions go
    // into a macro.
    EXPECT_EQ(TapeAsMacro(history->tape()).text, "]5");  // the Load key, and the digit
    history->Redo();
    // Once redone, the run is written as the keys of its file and not as a Run key, right after
    // the 5. The last line end is the ENTER that closes a run, added to the one the file ends
    // with.
    EXPECT_EQ(TapeAsMacro(history->tape()).text, "]51\\q\n2+\n\n");
}

// Undo puts back what the display showed as a run ended, though the run's texts are not each
// kept as they come.
TEST(ShownPanelTest, KeepsTheLastTextOfAMacroRunOnceItEnds) {
    RecordingPanel screen;
    ShownPanel shown(screen);
    char text[NumberRoom] = "1";  // the calculator writes each key's text over the last
    shown.MacroRunStarts();
    shown.ShowDisplay(text);
    std::strcpy(text, "2");
    // The same address with new text, as in a real run. What is remembered has to be the text at
    // the end of the run, not the first one seen at that address.
    shown.ShowDisplay(text);
    shown.MacroRunStarts();  // a Run key among the file's keys
    shown.ShowDisplay("3");
    // Runs nest, and this ends only the inner one. The text must be readable already here, and the
    // outer run must still be able to replace it with the 4.
    shown.MacroRunEnds();
    EXPECT_EQ(shown.Shown().display, "3") << "as the inner run ends";
    std::strcpy(text, "4");
    shown.ShowDisplay(text);
    shown.MacroRunEnds();
    EXPECT_EQ(shown.Shown().display, "4");
    EXPECT_EQ(screen.display, "4");
    // Four texts were sent up to here: 1, 2, 3 and 4. What is put off during a run is the
    // remembering, not the drawing.
    EXPECT_EQ(screen.displayUpdates, 4) << "every text is passed on as it comes";
    shown.ShowDisplay("5");
    EXPECT_EQ(shown.Shown().display, "5") << "outside a run, at once";
}
