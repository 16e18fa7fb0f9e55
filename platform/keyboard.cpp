// Accelerator tables, the key messages they are matched against, and dialog keyboard handling.

#include "platform/keyboard.h"

#include <QGuiApplication>
#include <map>

#include "platform/accelerators.h"
#include "platform/key_messages.h"
#include "platform/resource.h"
#include "platform/window_objects.h"

// Turns Qt key events into messages and matches them against accelerator tables. A key press gives
// a key-down message from KeyDownMessage and, where it types something, a character message from
// CharMessage. AcceleratorOf compares either one with the entries of a loaded table, and
// TranslateAccelerator passes the code of the matching entry to the window's owner as a command.
// Both messages carry modifiers in the same KEYMOD bits, so table flags are converted to those
// bits before comparison. The handle is a thin wrapper round a table that LoadAccelerators keeps
// for the life of the program.
struct HACCEL__ {
    const AcceleratorTemplate* table;
};

namespace {

enum : uint16_t {
    VK_TAB = 0x09,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_NUMPAD0 = 0x60,
};

// XKB key symbols of the keypad, which X11 and Wayland both report as the native virtual
// key. Qt marks these keys with its keypad modifier on X11 but not on Wayland.
enum : uint32_t {
    XKB_KEY_KP_Multiply = 0xffaa,
    XKB_KEY_KP_Add = 0xffab,
    XKB_KEY_KP_Separator = 0xffac,  // the keypad point of German and other layouts
    XKB_KEY_KP_Subtract = 0xffad,
    XKB_KEY_KP_Decimal = 0xffae,
    XKB_KEY_KP_Divide = 0xffaf,
    XKB_KEY_KP_0 = 0xffb0,
    XKB_KEY_KP_9 = 0xffb9,
    XKB_KEY_Break = 0xff6b,  // Pause with Ctrl held, which Qt names no key
};

// Returns 0 for a symbol that is not listed, which sends KeyDownMessage on to Qt's own key code.
// Digits go by their distance from the first one: 0xffb7 is 7 above 0xffb0 and gives 0x60 + 7 =
// 0x67.
uint16_t KeypadSymbolVirtualKey(uint32_t keysym) {
    switch (keysym) {
        case XKB_KEY_KP_Multiply: return VK_MULTIPLY;
        case XKB_KEY_KP_Add: return VK_ADD;
        case XKB_KEY_KP_Separator:
        case XKB_KEY_KP_Decimal: return VK_DECIMAL;
        case XKB_KEY_KP_Subtract: return VK_SUBTRACT;
        case XKB_KEY_KP_Divide: return VK_DIVIDE;
        default: break;
    }
    if (keysym >= XKB_KEY_KP_0 && keysym <= XKB_KEY_KP_9) {
        return static_cast<uint16_t>(VK_NUMPAD0 + (keysym - XKB_KEY_KP_0));
    }
    return 0;
}

uint16_t KeypadVirtualKey(int key) {
    switch (key) {
        case Qt::Key_Slash: return VK_DIVIDE;
        case Qt::Key_Asterisk: return VK_MULTIPLY;
        case Qt::Key_Minus: return VK_SUBTRACT;
        case Qt::Key_Plus: return VK_ADD;
        case Qt::Key_Period:
        case Qt::Key_Comma: return VK_DECIMAL;
        default: return 0;
    }
}

// The keypad flag decides between two codes for the same Qt key: 7 gives 0x67 with it and '7'
// (0x37) without. A key with no counterpart here gives 0.
uint16_t VirtualKeyOf(int key, bool keypad) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<uint16_t>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return static_cast<uint16_t>((keypad ? int{VK_NUMPAD0} : int{'0'}) + (key - Qt::Key_0));
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<uint16_t>(VK_F1 + (key - Qt::Key_F1));
    }
    // Keypad keys outside the operator table, such as Enter or Home, fall through to the switch
    // and get the same code as on the main keyboard.
    if (keypad && KeypadVirtualKey(key) != 0) return KeypadVirtualKey(key);
    switch (key) {
        case Qt::Key_Backspace: return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter: return VK_RETURN;
        case Qt::Key_Shift: return VK_SHIFT;
        case Qt::Key_Control: return VK_CONTROL;
        case Qt::Key_Alt: return VK_MENU;
        case Qt::Key_Escape: return VK_ESCAPE;
        case Qt::Key_Pause: return VK_PAUSE;
        case Qt::Key_Space: return VK_SPACE;
        case Qt::Key_PageUp: return VK_PRIOR;
        case Qt::Key_PageDown: return VK_NEXT;
        case Qt::Key_End: return VK_END;
        case Qt::Key_Home: return VK_HOME;
        case Qt::Key_Left: return VK_LEFT;
        case Qt::Key_Up: return VK_UP;
        case Qt::Key_Right: return VK_RIGHT;
        case Qt::Key_Down: return VK_DOWN;
        case Qt::Key_Insert: return VK_INSERT;
        case Qt::Key_Delete: return VK_DELETE;
        default: return 0;
    }
}

// Drops other modifiers, the keypad one included, because AcceleratorOf compares the flags for
// equality and an extra bit would stop a match.
int32_t FlagsOf(Qt::KeyboardModifiers held) {
    int32_t flags = 0;
    if (held & Qt::ShiftModifier) flags |= KEYMOD_SHIFT;
    if (held & Qt::ControlModifier) flags |= KEYMOD_CONTROL;
    if (held & Qt::AltModifier) flags |= KEYMOD_ALT;
    return flags;
}

// The key's own flag is ORed in, so the result is the same whether or not the event already lists
// it.
int32_t ModifierFlags(const QKeyEvent& event) {
    int32_t flags = FlagsOf(event.modifiers());
    if (event.key() == Qt::Key_Shift) flags |= KEYMOD_SHIFT;
    if (event.key() == Qt::Key_Control) flags |= KEYMOD_CONTROL;
    if (event.key() == Qt::Key_Alt) flags |= KEYMOD_ALT;
    return flags;
}

// FVIRTKEY is left out, as it tells the kind of entry and not a modifier; FCONTROL with FSHIFT
// gives 2 | 1 = 3.
int32_t ModifiersNamed(uint16_t flags) {
    int32_t named = 0;
    if (flags & FSHIFT) named |= KEYMOD_SHIFT;
    if (flags & FCONTROL) named |= KEYMOD_CONTROL;
    if (flags & FALT) named |= KEYMOD_ALT;
    return named;
}

}  // namespace

TMessage KeyDownMessage(const QKeyEvent& event, HWND window) {
    TMessage msg;
    msg.Receiver = window;
    msg.Message = WM_KEYDOWN;
    // The key symbol names a keypad key on every platform; a platform that reports none
    // (0) may still mark the key with the keypad modifier.
    const uint16_t keypadKey = KeypadSymbolVirtualKey(event.nativeVirtualKey());
    // Must be tested by symbol: it lies outside the keypad symbols, and Qt's key code would give
    // 0.
    if (event.nativeVirtualKey() == XKB_KEY_Break) {
        msg.WParam = VK_CANCEL;
    } else if (keypadKey != 0) {
        msg.WParam = keypadKey;
    } else {
        msg.WParam = VirtualKeyOf(event.key(), (event.modifiers() & Qt::KeypadModifier) != 0);
    }
    msg.LParam = ModifierFlags(event);
    return msg;
}

bool CharMessage(const QKeyEvent& event, HWND window, TMessage& msg) {
    const int32_t flags = ModifierFlags(event);
    if (flags & KEYMOD_ALT) return false;  // Alt with a key opens a menu; it types nothing
    int character = 0;
    if (flags & KEYMOD_CONTROL) {
        const int key = event.key();
        if (key < Qt::Key_A || key > Qt::Key_Z) return false;
        // Ctrl+C gives 1 + 2 = 3; Ctrl with anything but a letter has already returned false.
        character = 1 + (key - Qt::Key_A);
    } else {
        const QString text = event.text();
        // Only the first UTF-16 unit counts, and keys without text, such as the arrows, stop here.
        if (text.isEmpty() || text.at(0).unicode() > 0xFF) return false;
        character = text.at(0).unicode();
    }
    // Written only after every rejection, so the caller's message is unchanged when the result is
    // false.
    msg = TMessage{};
    msg.Receiver = window;
    msg.Message = WM_CHAR;
    msg.WParam = static_cast<uintptr_t>(character);
    msg.LParam = flags;
    return true;
}

int32_t ModifiersHeld() {
    return FlagsOf(QGuiApplication::keyboardModifiers());
}

HACCEL LoadAccelerators(const char* name) {
    // Map nodes do not move when others are added, so a handle given out stays valid; loading the
    // same table again returns the same handle.
    static std::map<const AcceleratorTemplate*, HACCEL__> loaded;
    const AcceleratorTemplate* table = FindAcceleratorTemplate(name != nullptr ? name : "");
    if (table == nullptr) return nullptr;
    return &loaded.try_emplace(table, HACCEL__{table}).first->second;
}

const AcceleratorEntry* AcceleratorOf(HACCEL table, const TMessage& msg) {
    if (table == nullptr) return nullptr;
    const bool virtualKey = msg.Message == WM_KEYDOWN;
    if (!virtualKey && msg.Message != WM_CHAR) return nullptr;
    for (const AcceleratorEntry& entry : table->table->entries) {
        // Virtual-key entries match only key-down messages and character entries only character
        // messages; the first match in table order wins.
        if (((entry.flags & FVIRTKEY) != 0) != virtualKey || entry.key != msg.WParam) continue;
        // Modifiers must be equal, not merely included: an entry for Ctrl (2) does not fire with
        // Ctrl+Shift (3). Character entries skip this test, since the character itself already
        // reflects Shift or Ctrl.
        if (virtualKey && ModifiersNamed(entry.flags) != msg.LParam) continue;
        return &entry;
    }
    return nullptr;
}

bool TranslateAccelerator(HWND window, HACCEL table, TMessage& msg) {
    if (window == nullptr || window->owner == nullptr) return false;
    const AcceleratorEntry* entry = AcceleratorOf(table, msg);
    if (entry == nullptr) return false;
    // The command runs before this returns, and the window is not touched afterwards. True means
    // that an entry matched, whatever the command did.
    window->owner->Command(entry->code);
    return true;
}

// Qt moves the focus with Tab and Shift+Tab itself, in the tab order the template gives.
bool IsDialogMessage(HWND, TMessage&) {
    // False for every message, so the caller goes on handling it as not taken.
    return false;
}
