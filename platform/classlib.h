#pragma once
// The small application and dialog class library the calculator is built on.
//
// TDialog builds a window with its controls from a named dialog template. Whatever happens
// to the window reaches the object as a TMessage:
//  - a control's notification (a click, an edit change) goes to the response method bound to
//    that control id, else to DefChildProc;
//  - a menu item or an accelerator goes to the response method bound to that command id,
//    else to DefCommandProc;
//  - a window message (paint, control colour, mouse) goes to the method bound to its number,
//    else the layer's default handling applies.
// A class binds its methods with one static table of Response rows and overrides Respond to
// hand that table to RespondFrom.
//
// Modal dialogs run through GetModule()->ExecDialog, which owns and deletes the dialog
// object and returns IDOK (1) or IDCANCEL (2). OK asks CanClose first; Cancel, Escape and
// the close box end the dialog with IDCANCEL without asking.

#include <cstdint>
#include <memory>
#include <span>

#include "platform/types.h"

enum class ResponseKind { Message, Child, Command };

template <class T>
struct Response {
    ResponseKind kind;
    unsigned id;  // message number, control id or command id
    void (T::*method)(TMessage&);
};

template <class T>
bool RespondFrom(std::span<const Response<T>> table, T* self, ResponseKind kind, unsigned id,
                 TMessage& msg) {
    for (const Response<T>& row : table) {
        if (row.kind == kind && row.id == id) {
            (self->*row.method)(msg);
            return true;
        }
    }
    return false;
}

// What a window class tells about its windows.
struct WNDCLASS {
    HCURSOR hCursor = nullptr;
    HICON hIcon = nullptr;
    HBRUSH hbrBackground = nullptr;
    const char* lpszClassName = nullptr;
};

struct DialogWindow;  // the layer's side of a dialog's window

class TDialog {
  public:
    TDialog(TDialog* parent, const char* templateName);
    virtual ~TDialog();
    TDialog(const TDialog&) = delete;
    TDialog& operator=(const TDialog&) = delete;

    // Runs once the window and its controls exist, before the window is first shown.
    virtual void SetupWindow() {}
    // Asked when OK is chosen; true lets the dialog close with IDOK.
    virtual bool CanClose() { return true; }
    virtual void DefCommandProc(TMessage& msg);
    virtual void DefChildProc(TMessage& msg);
    virtual void GetWindowClass(WNDCLASS& wndClass);
    virtual const char* GetClassName();
    // Hands a message to the bound response method; false when none is bound.
    virtual bool Respond(ResponseKind kind, unsigned id, TMessage& msg);
    // A command or click that shows a pressed look before it acts (a key typed shows its
    // button pressed): draws it pressed (true) or normal again (false); false when the message
    // has no such look. The input router holds the look between the two, then hands the
    // message on.
    virtual bool DrawPressedLook(ResponseKind kind, const TMessage& msg, bool pressed);

    // Creates the window as a modeless top-level window; false if the template is missing.
    bool Create();
    void Show();
    // Ends a modal dialog with the given result.
    void CloseWindow(int result);

    HWND HWindow = nullptr;  // the dialog's own window (its client area), once created
    TDialog* Parent;
    const char* TemplateName;

    // The layer's side; not for calculator code.
    DialogWindow* Window() const { return window_.get(); }
    bool CreateModal();
    int RunModal();

  private:
    void Ok();
    void Cancel();
    std::unique_ptr<DialogWindow> window_;
};

class TModule {
  public:
    // Runs a dialog modally and deletes it; IDOK or IDCANCEL, or -1 if it could not be made.
    int ExecDialog(TDialog* dialog);
};

TModule* GetModule();

class TApplication {
  public:
    TApplication(const char* name, int argc, char** argv);
    virtual ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // InitInstance, then the message loop until the main window is gone.
    void Run();
    virtual void InitInstance();
    virtual void InitMainWindow() {}
    // Called for every key event first; true when it was consumed.
    virtual bool ProcessAppMsg(TMessage& msg);

    TDialog* MainWindow = nullptr;
    HACCEL HAccTable = nullptr;
    TDialog* KBHandlerWnd = nullptr;
    int Status = 0;
    const char* Name;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
