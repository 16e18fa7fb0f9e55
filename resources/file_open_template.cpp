// Template 1: the open-file dialog the "Load" key runs.

#include "platform/file_dialog.h"
#include "resources/templates.h"

namespace {

// Shared by the file and directory lists, so that both ask for sorted entries, whatever order they
// are added in, and for notifications when the user selects or double-clicks one.
constexpr uint32_t ListStyle = LBS_SORT | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP;

// A label with an & stands just before the field or list it names, because in a Windows dialog its
// mnemonic moves the focus to the next control that takes it. The ids 1 and 2 equal IDOK and
// IDCANCEL.
constexpr ControlTemplate FileOpenControls[] = {
    {ControlKind::Static, -1, "File&name:", 6, 8, 36, 10, SS_LEFT},
    {ControlKind::Edit, FileNameField, "", 42, 6, 98, 12,
     WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL | ES_OEMCONVERT},
    {ControlKind::Static, -1, "Directory:", 6, 20, 36, 10, SS_LEFT},
    {ControlKind::Static, DirectoryText, "", 42, 20, 98, 10, SS_LEFT},
    {ControlKind::Static, -1, "&Files:", 6, 32, 64, 10, SS_LEFT},
    {ControlKind::ListBox, FileList, "", 6, 44, 64, 82, ListStyle},
    {ControlKind::Static, -1, "&Directories:", 76, 32, 64, 10, SS_LEFT},
    {ControlKind::ListBox, DirectoryList, "", 76, 44, 64, 82, ListStyle},
    {ControlKind::DefPushButton, 1, "OK", 164, 6, 27, 13, WS_TABSTOP},
    {ControlKind::PushButton, 2, "Cancel", 164, 26, 27, 14, WS_TABSTOP},
};

}  // namespace

// The name is the text "1", not a number, like the names of the other templates.
const DialogTemplate FileOpenTemplate = {
    "1",
    "Load file containing Macro:",
    20,
    24,
    202,
    130,
    DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU,
    "Helv",
    8,
    nullptr,
    nullptr,
    FileOpenControls,
};
