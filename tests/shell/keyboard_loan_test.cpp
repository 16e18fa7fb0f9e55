// The keyboard's way back from every window and menu that borrows it, however each ends: the key
// typed at once after the ending key, which the window system still addresses to the closing
// window (read before the keyboard moved back, or after), and the keys typed after it reach
// the keypad. The window system is played by the scripted backend of the offscreen platform.

#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <string>
#include <vector>

#include "core/terms/keys.h"
#include "platform/message_box.h"
#include "platform/scripted_late_keys.h"
#include "resources/window_ids.h"
#include "tests/shell/shell_fixture.h"

namespace {

enum class Borrower {
    Dialog,          // Preferences, opened by its key
    MessageBox,      // the square root of a negative number
    Menu,            // the Statistics menu opened by Alt+S
    ArmedMenuBar,    // the bar armed by Alt+S and Escape
    TapeFileDialog,  // the Tape's "Save as text" dialog
    TapeBox,         // the note after the Tape is saved as a macro
};

enum class Ending {
    Return,
    Escape,
    Click,
    Command,       // a menu item picked by its letter
    SecondEscape,  // the menu opened again from the armed bar, closed, and the bar left
    ClosedUnderIt,
    DestroyedUnderIt,
};

// When the key typed at once after the ending key is read: before the window system has moved
// the keyboard back, or after.
enum class LateKey { BeforeFocusChange, AfterFocusChange, None };

struct HandOverCase {
    Borrower borrower;
    Ending ending;
    LateKey lateKey;
};

const char* NameOf(Borrower b) {
    switch (b) {
        case Borrower::Dialog: return "Dialog";
        case Borrower::MessageBox: return "MessageBox";
        case Borrower::Menu: return "Menu";
        case Borrower::ArmedMenuBar: return "ArmedMenuBar";
        case Borrower::TapeFileDialog: return "TapeFileDialog";
        case Borrower::TapeBox: return "TapeBox";
    }
    return "?";
}

const char* NameOf(Ending e) {
    switch (e) {
        case Ending::Return: return "Return";
        case Ending::Escape: return "Escape";
        case Ending::Click: return "Click";
        case Ending::Command: return "Command";
        case Ending::SecondEscape: return "SecondEscape";
        case Ending::ClosedUnderIt: return "ClosedUnderIt";
        case Ending::DestroyedUnderIt: return "DestroyedUnderIt";
    }
    return "?";
}

const char* NameOf(LateKey k) {
    switch (k) {
        case LateKey::BeforeFocusChange: return "KeyBeforeFocusChange";
        case LateKey::AfterFocusChange: return "KeyAfterFocusChange";
        case LateKey::None: return "";
    }
    return "?";
}

// A point of the square root's picture key, in the keypad's client area.
constexpr QPoint SquareRootKey(30, 174);

// The window the keyboard's keys go to: an open menu's, which holds the keyboard, else the
// window the window system has given the keyboard, else the active one.
QWindow* KeyboardWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->windowHandle();
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    QWidget* active = QApplication::activeWindow();
    return active != nullptr ? active->windowHandle() : nullptr;
}

// Lets Qt read and handle what the window system has queued.
void Flush() {
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
}

// A key typed as the window system brings it, to a window or to the one with the keyboard.
void KeyTo(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {},
           const QString& text = {}) {
    ASSERT_NE(window, nullptr) << "no window has the keyboard";
    ScriptedLateKeys::Key(window, key, modifiers, text);
    Flush();
}

void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {}) {
    KeyTo(KeyboardWindow(), key, modifiers, text);
}

// A click on the middle of a widget.
void ClickOn(QWidget* widget) {
    ASSERT_NE(widget, nullptr);
    QWidget* window = widget->window();
    ScriptedLateKeys::Click(window->windowHandle(),
                            widget->mapTo(window, widget->rect().center()).toPointF());
    Flush();
}

// A click on a menu's item.
void ClickOnItem(QMenu* menu, const QString& text) {
    ASSERT_NE(menu, nullptr);
    for (QAction* item : menu->actions()) {
        if (item->text() != text) continue;
        ScriptedLateKeys::Click(menu->windowHandle(), menu->actionGeometry(item).center());
        Flush();
        return;
    }
    ADD_FAILURE() << "no item " << text.toStdString();
}

QMenu* OpenMenu() {
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// The window system's close box.
void CloseUnderIt(QWidget* window) {
    QWindowSystemInterface::handleCloseEvent(window->windowHandle());
    Flush();
}

QPushButton* ButtonOf(QWidget* window, const QString& text) {
    for (auto* button : window->findChildren<QPushButton*>()) {
        if (button->text() == text) return button;
    }
    return nullptr;
}

class HandOver : public KeypadTest, public ::testing::WithParamInterface<HandOverCase> {
  protected:
    void SetUp() override {
        KeypadTest::SetUp();
        scripted_ = TheScriptedLateKeys();
        ASSERT_NE(scripted_, nullptr) << "the tests run on a platform of no window system";
        Activate();
    }

    void TearDown() override {
        scripted_->AtNextClosing(nullptr);
        modals->AnswerBoxes(nullptr);
        KeypadTest::TearDown();
    }

    // The key typed at once after the ending key comes for the window that closes.
    void TypeAtOnceAfterTheEnding() {
        const LateKey when = GetParam().lateKey;
        if (when == LateKey::None) return;
        scripted_->AtNextClosing([this, when](QWindow* closing, QWindow* back) {
            if (when == LateKey::AfterFocusChange) ScriptedLateKeys::FocusChange(back);
            ScriptedLateKeys::Key(closing, Qt::Key_5, {}, "5");
            lateKeySent_ = true;
        });
    }

    // Ends a modal dialog or box the way the case says.
    void EndModal(QDialog* dialog, QPushButton* button) {
        const QPointer<QDialog> guarded(dialog);
        TypeAtOnceAfterTheEnding();
        switch (GetParam().ending) {
            case Ending::Return: KeyTo(dialog->windowHandle(), Qt::Key_Return, {}, "\r"); break;
            case Ending::Escape: KeyTo(dialog->windowHandle(), Qt::Key_Escape); break;
            case Ending::Click: ClickOn(button); break;
            case Ending::ClosedUnderIt: CloseUnderIt(dialog); break;
            case Ending::DestroyedUnderIt: delete dialog; break;
            default: ADD_FAILURE() << "a modal window has no such ending"; break;
        }
        if (guarded && guarded->isVisible()) {  // never leave the test waiting on it
            ADD_FAILURE() << "the ending left \"" << guarded->windowTitle().toStdString()
                          << "\" open";
            guarded->reject();
        }
    }

    // Ends the menu open (the Statistics menu) the way the case says.
    void EndMenu() {
        QMenu* menu = OpenMenu();
        ASSERT_NE(menu, nullptr) << "no menu open";
        TypeAtOnceAfterTheEnding();
        switch (GetParam().ending) {
            case Ending::Return: Key(Qt::Key_Return, {}, "\r"); break;
            case Ending::Click: ClickOnItem(menu, "Number of Observations"); break;
            case Ending::ClosedUnderIt: CloseUnderIt(menu); break;
            default: ADD_FAILURE() << "a menu has no such ending"; break;
        }
    }

    void EndArmedMenuBar() {
        Key(Qt::Key_4, {}, "4");
        Key(Qt::Key_Right);  // CHS, for a square root that fails
        Key(Qt::Key_S, Qt::AltModifier, "s");
        Key(Qt::Key_Escape);
        ASSERT_NE(qobject_cast<QMenuBar*>(QApplication::focusWidget()), nullptr) << "not armed";
        switch (GetParam().ending) {
            case Ending::Return:
            case Ending::Click:
                Key(Qt::Key_S, Qt::AltModifier, "s");
                EndMenu();
                break;
            case Ending::Command:
                Key(Qt::Key_M, Qt::AltModifier, "m");
                ASSERT_NE(OpenMenu(), nullptr) << "Alt+M opened no menu";
                TypeAtOnceAfterTheEnding();
                Key(Qt::Key_T, {}, "t");  // Tape...
                break;
            case Ending::SecondEscape:
                Key(Qt::Key_S, Qt::AltModifier, "s");
                Key(Qt::Key_Escape);
                Key(Qt::Key_Escape);
                break;
            case Ending::ClosedUnderIt: {
                // A click on the square root key opens a box while the bar is armed.
                TypeAtOnceAfterTheEnding();
                const QPoint squareRoot = Client()->mapTo(Top(), SquareRootKey);
                ScriptedLateKeys::Click(Top()->windowHandle(), squareRoot.toPointF());
                Flush();
                ExpectMessage("ERROR", "Square root of negative number not allowed.");
                break;
            }
            default: ADD_FAILURE() << "the menu bar has no such ending"; break;
        }
    }

    QWidget* OpenTape() {
        Key(Qt::Key_M, Qt::AltModifier, "m");
        Key(Qt::Key_T, {}, "t");
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == "Abacord Tape" && window->isVisible()) return window;
        }
        return nullptr;
    }

    // Saves through the Tape's file dialog, the name typed in and taken by Return.
    static void SaveAs(QDialog* dialog, const QString& path) {
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(path);
        KeyTo(dialog->windowHandle(), Qt::Key_Return, {}, "\r");
    }

    void OpenAndEnd() {
        switch (GetParam().borrower) {
            case Borrower::Dialog:
                modals->Answer([this](QDialog* d) {
                    // A choice for every field, which OK asks for.
                    ClickControl(d, DialogControl::Radians);
                    ClickControl(d, DialogControl::Scientific);
                    EndModal(d, qobject_cast<QPushButton*>(ControlOf(d, IDOK)));
                });
                Key(Qt::Key_P, {}, "p");
                break;
            case Borrower::MessageBox:
                modals->AnswerBoxes([this](QMessageBox* box) {
                    EndModal(box, qobject_cast<QPushButton*>(box->button(QMessageBox::Ok)));
                });
                Key(Qt::Key_4, {}, "4");
                Key(Qt::Key_Right);   // CHS
                Key(Qt::Key_Insert);  // sqrt
                ExpectMessage("ERROR", "Square root of negative number not allowed.");
                break;
            case Borrower::Menu:
                Key(Qt::Key_S, Qt::AltModifier, "s");
                EndMenu();
                break;
            case Borrower::ArmedMenuBar: EndArmedMenuBar(); break;
            case Borrower::TapeFileDialog: {
                QWidget* tape = OpenTape();
                ASSERT_NE(tape, nullptr);
                modals->Answer([this](QDialog* d) {
                    if (GetParam().ending == Ending::Return) {
                        TypeAtOnceAfterTheEnding();
                        SaveAs(d, files_.filePath("tape.txt"));
                        return;
                    }
                    auto* buttons = d->findChild<QDialogButtonBox*>();
                    ASSERT_NE(buttons, nullptr);
                    EndModal(d, buttons->button(QDialogButtonBox::Cancel));
                });
                ClickOn(ButtonOf(tape, "Save as &text..."));
                break;
            }
            case Borrower::TapeBox: {
                QWidget* tape = OpenTape();
                ASSERT_NE(tape, nullptr);
                modals->Answer([this](QDialog* d) { SaveAs(d, files_.filePath("tape.abk")); });
                modals->AnswerBoxes([this](QMessageBox* box) {
                    EndModal(box, qobject_cast<QPushButton*>(box->button(QMessageBox::Ok)));
                });
                ClickOn(ButtonOf(tape, "Save as &macro..."));
                EXPECT_EQ(TakeMessages().size(), 1U) << "no note after the save";
                break;
            }
        }
    }

    ScriptedLateKeys* scripted_ = nullptr;
    bool lateKeySent_ = false;
    QTemporaryDir files_;
};

TEST_P(HandOver, TheKeyTypedAtOnceAndTheKeysAfterReachTheKeypad) {
    OpenAndEnd();
    if (HasFatalFailure()) return;
    Flush();
    if (!lateKeySent_) Key(Qt::Key_5, {}, "5");
    Key(Qt::Key_6, {}, "6");
    EXPECT_EQ(Display(), "56");
    EXPECT_EQ(lateKeySent_, GetParam().lateKey != LateKey::None)
        << "the key for the closing window was not typed";
}

// Each borrower with the endings it has; the key typed at once after the ending key comes for
// the closing window where one closes.
std::vector<HandOverCase> HandOverCases() {
    const struct {
        Borrower borrower;
        std::vector<Ending> closingAWindow;
        std::vector<Ending> closingNone;
    } borrowers[] = {
        {Borrower::Dialog,
         {Ending::Return, Ending::Escape, Ending::Click, Ending::ClosedUnderIt},
         {Ending::DestroyedUnderIt}},
        {Borrower::MessageBox,
         {Ending::Return, Ending::Escape, Ending::Click, Ending::ClosedUnderIt},
         {}},
        {Borrower::Menu, {Ending::Return, Ending::Click, Ending::ClosedUnderIt}, {}},
        {Borrower::ArmedMenuBar,
         {Ending::Return, Ending::Click, Ending::Command, Ending::ClosedUnderIt},
         {Ending::SecondEscape}},
        {Borrower::TapeFileDialog,
         {Ending::Return, Ending::Escape, Ending::Click, Ending::ClosedUnderIt},
         {}},
        {Borrower::TapeBox,
         {Ending::Return, Ending::Escape, Ending::Click, Ending::ClosedUnderIt},
         {}},
    };
    std::vector<HandOverCase> cases;
    for (const auto& b : borrowers) {
        for (Ending e : b.closingAWindow) {
            cases.push_back({b.borrower, e, LateKey::BeforeFocusChange});
            cases.push_back({b.borrower, e, LateKey::AfterFocusChange});
        }
        for (Ending e : b.closingNone) cases.push_back({b.borrower, e, LateKey::None});
    }
    return cases;
}

// A click on the keypad while the Stack window has the keyboard makes the keypad the active
// window at once, before the window system says so (its own move of the keyboard comes while
// the dialog the click opened is open): the dialog gives the keyboard back to the keypad.
TEST_F(KeypadTest, ADialogOpenedByAClickGivesTheKeyboardBackToTheWindowClicked) {
    Activate();
    ScriptedLateKeys* scripted = TheScriptedLateKeys();
    ASSERT_NE(scripted, nullptr);
    Key(Qt::Key_M, Qt::AltModifier, "m");
    Key(Qt::Key_R, {}, "r");  // Stack and Registers...
    QWidget* stackWindow = QApplication::activeWindow();
    ASSERT_NE(stackWindow, nullptr);
    ASSERT_EQ(stackWindow->windowTitle(), "Abacord Stack");
    bool lateKeySent = false;
    modals->Answer([&](QDialog* store) {
        ScriptedLateKeys::FocusChange(Top()->windowHandle());
        scripted->AtNextClosing([&](QWindow* closing, QWindow*) {
            ScriptedLateKeys::Key(closing, Qt::Key_5, {}, "5");
            lateKeySent = true;
        });
        KeyTo(store->windowHandle(), Qt::Key_Escape);
    });
    ClickOn(Button(KeyCode::Store));
    EXPECT_EQ(QApplication::activeWindow(), Top()) << "the keyboard went back to the Stack window";
    Key(Qt::Key_6, {}, "6");
    EXPECT_TRUE(lateKeySent);
    EXPECT_EQ(Display(), "56");
}

INSTANTIATE_TEST_SUITE_P(Cases, HandOver, ::testing::ValuesIn(HandOverCases()),
                         [](const auto& info) {
                             return std::string(NameOf(info.param.borrower)) +
                                    NameOf(info.param.ending) + NameOf(info.param.lateKey);
                         });

}  // namespace
