#include "core/history/history.h"

#include <cstdio>
#include <limits>

#include "core/terms/keys.h"

namespace {

std::string NameOf(unsigned char key) {
    for (const KeyRow& row : KeyTable) {
        if (row.code == key) return row.name;
    }
    return "key " + std::to_string(key);
}

bool IsDigitOrPoint(unsigned char key) {
    return key == KeyCode::Point || (key >= KeyCode::Zero && key <= KeyCode::Nine);
}

bool IsTrig(unsigned char key) {
    return key == KeyCode::Sin || key == KeyCode::Cos || key == KeyCode::Tan;
}

// The name of the file without its folders, as the tape shows a macro.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string TwoDigits(int reg) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", reg);
    return text;
}

// What the dialogs of the key were answered with, as the tape adds it to the key's name.
std::string AnswerOf(unsigned char key, const DialogAnswers& answers) {
    switch (key) {
        case KeyCode::Store:
        case KeyCode::Recall: return answers.reg ? " " + TwoDigits(*answers.reg) : "";
        case KeyCode::Eex: return answers.exponent ? " " + std::to_string(*answers.exponent) : "";
        case KeyCode::Preferences: {
            if (!answers.preferences) return "";
            const Preferences& p = *answers.preferences;
            return std::string(": ") + p.modeString + " " + p.dispString + " " +
                   std::to_string(p.digits);
        }
        case KeyCode::Load: return answers.macroFile ? " " + FileNameOf(*answers.macroFile) : "";
        default: return "";
    }
}

// The Shift key's action and the key it was held for, as one action.
TapeAction Joined(TapeAction shift, TapeAction key) {
    key.steps.insert(key.steps.begin(), shift.steps.begin(), shift.steps.end());
    key.exact = key.exact && shift.exact;
    if (!shift.armsShift) {
        // It took back a SHIFT armed before: the line tells both.
        key.text = shift.text + " " + key.text;
        key.joinsPrevious = shift.joinsPrevious;
    }
    return key;
}

}  // namespace

History::History(TAbacord& calc, ShownPanel& shown) : calc_(calc), shown_(shown) {
    shown_.FollowRunsOf(calc_);
}

History::Before History::Begin(ShiftKey shift) {
    busy_ = true;
    shown_.ForgetAnswers();
    heldShift_.reset();
    if (shift == ShiftKey::Held && shiftKeyLast_) {
        // The Shift key's step is taken back into this one, which begins from before it.
        heldShift_ = tape_.Actions().back();
        tape_.Undo();
        tape_.DropUndone();
        before_ = std::move(undo_.back());
        undo_.pop_back();
        shiftKeyLast_ = false;
    } else {
        before_ = CalculatorState::Of(calc_, shown_);
    }
    Before b;
    b.typing = calc_.IsTyping();
    b.shiftArmed = calc_.shf != 0;
    b.hyperbolic = calc_.hyp != 0;
    if (tape_.DoneActions() > 0) {
        const TapeAction& last = tape_.Actions()[tape_.DoneActions() - 1];
        b.afterTyping = last.typesNumber;
        b.afterShift = last.armsShift;
    }
    b.loaded = calc_.Loaded != 0;
    if (b.loaded) b.fileName = FileName;
    return b;
}

void History::Commit(TapeAction action, bool isShiftKey) {
    busy_ = false;
    if (CalculatorState::Of(calc_, shown_) == before_) return;
    undo_.push_back(std::move(before_));
    if (undo_.size() > UndoLevels) undo_.pop_front();
    redo_.clear();
    tape_.Append(std::move(action));
    shiftKeyLast_ = isShiftKey;
}

void History::Key(unsigned char key, ShiftKey shift) {
    if (!StartKey(key, shift)) return;
    while (ContinueKey(std::numeric_limits<std::size_t>::max())) {
    }
}

bool History::StartKey(unsigned char key, ShiftKey shift) {
    if (busy_) {  // a key that comes while an action runs is part of it
        calc_.Process(key);
        return false;
    }
    // The Shift key never joins one held before it: pressed again, it is a step of its own.
    if (key == KeyCode::Shift) shift = ShiftKey::Released;
    KeyInHand& hand = keyInHand_.emplace(KeyInHand{key, Begin(shift), {}, true});
    // The file is read before the run: a Load among its keys changes which file is loaded.
    hand.runKept = key != KeyCode::Run || !hand.before.loaded ||
                   StepsOfRun(hand.before.fileName, hand.runSteps);
    if (calc_.StartKey(key)) return true;
    FinishKey();
    return false;
}

bool History::ContinueKey(std::size_t keys) {
    if (calc_.ContinueKey(keys)) return true;
    if (keyInHand_) FinishKey();
    return false;
}

void History::FinishKey() {
    KeyInHand hand = std::move(*keyInHand_);
    keyInHand_.reset();
    TapeAction action = KeyAction(hand.key, hand.before);
    if (hand.key == KeyCode::Run) {
        action.steps = std::move(hand.runSteps);
        if (!hand.runKept && action.steps.size() > MostStepsKept) {
            action.steps.clear();
            action.notSaved = "too long to keep";
        }
    }
    if (heldShift_) action = Joined(std::move(*heldShift_), std::move(action));
    Commit(std::move(action), hand.key == KeyCode::Shift);
}

TapeAction History::KeyAction(unsigned char key, const Before& before) const {
    TapeAction a;
    a.x = calc_.Number;
    const bool entryKey = IsDigitOrPoint(key) || (key == KeyCode::Backspace && before.typing);
    if (entryKey) {
        a.text = calc_.Number;
        a.typesNumber = true;
        a.joinsPrevious = before.typing && before.afterTyping;
    } else if (key == KeyCode::Shift && !before.shiftArmed) {
        a.text = "SHIFT";
        a.armsShift = true;
    } else {
        a.text = NameOf(key) + AnswerOf(key, shown_.Answers());
        if (key == KeyCode::Run && before.loaded) a.text += " " + FileNameOf(before.fileName);
        if (before.hyperbolic && IsTrig(key)) a.text = "HYP " + a.text;
        if (before.shiftArmed) {
            a.text = "SHIFT " + a.text;
            a.joinsPrevious = before.afterShift;
        }
    }
    if (key == KeyCode::Enter) {
        // A line end is ENTER without the closing steps, which would have cancelled SHIFT.
        if (before.shiftArmed) a.steps.push_back({false, KeyCode::Shift});
        a.steps.push_back({true, 0});
    } else if (key == '\n') {
        a.notSaved = "a key no macro file can hold";
    } else if (key != KeyCode::Run) {
        a.steps.push_back({false, key});
    }
    return a;
}

void History::PictureKey(unsigned char key, void (TAbacord::*operation)()) {
    if (busy_) {
        (calc_.*operation)();
        return;
    }
    const Before before = Begin();
    (calc_.*operation)();
    TapeAction a;
    a.x = calc_.Number;
    a.text = NameOf(key);
    if (before.shiftArmed) {
        a.text = "SHIFT " + a.text;
        a.joinsPrevious = before.afterShift;
    }
    if (key == KeyCode::Enter) {
        a.steps.push_back({true, 0});  // a line end is ENTER's operation alone, as the mouse's
    } else {
        // The key typed runs the closing steps the mouse skips: SHIFT is armed again after
        // it; an overflow, or a display the operation did not show, it would not leave so.
        a.steps.push_back({false, key});
        if (calc_.shf != 0) a.steps.push_back({false, KeyCode::Shift});
        a.exact = InRange(stack.X) && shown_.Shown().display == calc_.Number;
    }
    Commit(std::move(a));
}

void History::Command(const char* name, void (TAbacord::*handler)()) {
    if (busy_) {
        (calc_.*handler)();
        return;
    }
    Begin();
    (calc_.*handler)();
    TapeAction a;
    a.text = name;
    a.x = calc_.Number;
    a.notSaved = "a menu command";  // no key does what it did
    Commit(std::move(a));
}

bool History::Undo() {
    if (!CanUndo()) return false;
    shiftKeyLast_ = false;
    redo_.push_back(CalculatorState::Of(calc_, shown_));
    undo_.back().Restore(calc_, shown_);
    undo_.pop_back();
    tape_.Undo();
    return true;
}

bool History::Redo() {
    if (!CanRedo()) return false;
    shiftKeyLast_ = false;
    undo_.push_back(CalculatorState::Of(calc_, shown_));
    redo_.back().Restore(calc_, shown_);
    redo_.pop_back();
    tape_.Redo();
    return true;
}
