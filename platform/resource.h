#pragma once
// Resources of the program, as data: dialog templates, menus and accelerator tables.
// The tables themselves live in resources/; the layer finds them by name.

#include <cstdint>
#include <span>
#include <string_view>

// Control styles, as far as the templates use them.
enum : uint32_t {
    WS_TABSTOP = 1u << 0,
    WS_GROUP = 1u << 1,
    WS_BORDER = 1u << 2,
    WS_VSCROLL = 1u << 3,
    SS_LEFT = 1u << 4,
    SS_CENTER = 1u << 5,
    SS_RIGHT = 1u << 6,
    ES_CENTER = 1u << 7,
    ES_AUTOHSCROLL = 1u << 8,
    ES_OEMCONVERT = 1u << 9,
    LBS_SORT = 1u << 10,
    LBS_NOTIFY = 1u << 11,
};

// Window styles of a dialog.
enum : uint32_t {
    DS_MODALFRAME = 1u << 0,
    WS_CAPTION = 1u << 1,
    WS_SYSMENU = 1u << 2,
    WS_MINIMIZEBOX = 1u << 3,
    WS_POPUP = 1u << 4,
    WS_VISIBLE = 1u << 5,
};

enum class ControlKind {
    PushButton,
    DefPushButton,
    Static,
    GroupBox,
    Edit,
    AutoRadioButton,
    BlackFrame,
    Icon,
    ListBox,
};

struct ControlTemplate {
    ControlKind kind;
    int id;  // -1 for none
    const char* text;
    int x, y, w, h;  // dialog units
    uint32_t style;
};

struct DialogTemplate {
    const char* name;
    const char* caption;
    int x, y, w, h;  // dialog units
    uint32_t style;
    const char* font;
    int fontSize;
    const char* menu;       // menu resource name, or nullptr
    const char* className;  // window class, or nullptr
    std::span<const ControlTemplate> controls;
};

struct MenuItemTemplate {
    int id;            // 0 for a separator
    const char* text;  // "&Copy to Clipboard"; a byte 8 right-aligns what follows
    bool grayed;
    // The desktop's shortcut for the item ("Ctrl+C"), beside the accelerator table, or nullptr.
    const char* desktopKeys = nullptr;
};

struct PopupTemplate {
    const char* text;
    bool rightAligned;  // stands at the right end of the menu bar
    std::span<const MenuItemTemplate> items;
};

struct MenuTemplate {
    const char* name;
    std::span<const PopupTemplate> popups;
};

// Virtual keys an accelerator can name.
enum VirtualKey : uint16_t {
    VK_BACK = 0x08,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CANCEL = 0x03,  // Break: Pause with Ctrl held
    VK_PAUSE = 0x13,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,  // F1 to F12 follow in order
    VK_F11 = 0x7A,
    VK_F12 = 0x7B,
};

enum : uint16_t {
    FVIRTKEY = 1u << 0,  // key is a virtual key, else a character
    FSHIFT = 1u << 1,
    FCONTROL = 1u << 2,
    FALT = 1u << 3,
};

struct AcceleratorEntry {
    uint16_t key;  // a character, or a virtual key ('A' to 'Z' are letters)
    uint16_t flags;
    uint16_t code;  // the command id passed on
};

struct AcceleratorTemplate {
    const char* name;
    std::span<const AcceleratorEntry> entries;
};

struct IconResource {
    const char* name;
    const char* file;  // in the program's compiled-in Qt resources (":/...")
};

// Lookups by name; template and menu names match without regard to case.
const DialogTemplate* FindDialogTemplate(std::string_view name);
const MenuTemplate* FindMenuTemplate(std::string_view name);
const AcceleratorTemplate* FindAcceleratorTemplate(std::string_view name);

// Every resource of the program, handed to the layer before its first window is made: the
// layer knows the program's resources only as this data.
struct ProgramResources {
    std::span<const DialogTemplate* const> dialogs;
    std::span<const MenuTemplate* const> menus;
    std::span<const AcceleratorTemplate* const> accelerators;
    std::span<const IconResource> icons;
};
void UseProgramResources(const ProgramResources& resources);
const ProgramResources& ProgramResourcesInUse();
