// TDialog and TModule on Qt: a window with its controls built from a dialog template,
// notifications routed to the dialog object, and modal runs.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/accessible_factory.h"
#include "platform/classlib.h"
#include "platform/extra_shortcuts.h"
#include "platform/frames.h"
#include "platform/input_router.h"
#include "platform/keyboard.h"
#include "platform/keyboard_loan.h"
#include "platform/readable_label.h"
#include "platform/resources_qt.h"
#include "platform/window_objects.h"

namespace {

QRect PixelRect(int x, int y, int w, int h) {
    return QRect(x * PixelsPerDialogUnit, y * PixelsPerDialogUnit, w * PixelsPerDialogUnit,
                 h * PixelsPerDialogUnit);
}

Qt::Alignment StaticAlignment(uint32_t style) {
    if (style & SS_CENTER) return Qt::AlignHCenter | Qt::AlignVCenter;
    if (style & SS_RIGHT) return Qt::AlignRight | Qt::AlignVCenter;
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Reports focus changes of an edit field as its notifications.
class EditFocusWatcher : public QObject {
  public:
    // Being a child of the edit field, the watcher goes with it. The window and the handle are
    // plain pointers and must outlive the field; ~DialogWindow sees to that.
    EditFocusWatcher(DialogWindow* owner, HWND handle, QObject* parent)
        : QObject(parent), owner_(owner), handle_(handle) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) owner_->Notify(handle_->id, EN_SETFOCUS, handle_);
        if (event->type() == QEvent::FocusOut) owner_->Notify(handle_->id, EN_KILLFOCUS, handle_);
        return QObject::eventFilter(watched, event);
    }

  private:
    DialogWindow* owner_;
    HWND handle_;
};

// The connections keep plain pointers to the window and the handle. Their context is the client
// area, so they end with it, and the handle has its own heap block, so its address stays the same
// while the list of controls grows.
QWidget* MakeControl(DialogWindow* window, const ControlTemplate& c, HWND handle) {
    QWidget* parent = window->client;
    const QString text = QString::fromUtf8(c.text != nullptr ? c.text : "");
    switch (c.kind) {
        case ControlKind::PushButton:
        case ControlKind::DefPushButton: {
            auto* button = new QPushButton(text, parent);
            // Qt makes push buttons in a QDialog auto-default, which would let whichever has the
            // focus become the one Enter presses. Only the template's default button of a modal
            // dialog is to have that role.
            button->setAutoDefault(false);
            if (c.kind == ControlKind::DefPushButton && window->modal) button->setDefault(true);
            QObject::connect(button, &QPushButton::clicked, parent, [window, handle, button] {
                // Code can click a button too, and Qt's modal blocking stops only user input, so
                // the block is tested again when the click arrives.
                if (!InputBlocked(button)) window->Notify(handle->id, BN_CLICKED, handle);
            });
            return button;
        }
        case ControlKind::AutoRadioButton: {
            // Groups come from the template's group flags (BuildControls); a button of a group
            // stays auto-exclusive, so that it reads as a radio button.
            auto* radio = new QRadioButton(text, parent);
            // Uses clicked and not toggled, so neither checking a button from code nor the
            // unchecking of its neighbour sends a notification.
            QObject::connect(radio, &QRadioButton::clicked, parent,
                             [window, handle] { window->Notify(handle->id, BN_CLICKED, handle); });
            return radio;
        }
        case ControlKind::Static: {
            auto* label = new QLabel(text, parent);
            label->setAlignment(StaticAlignment(c.style));
            // Text that looks like markup is shown as it stands. BuildControls changes the format
            // again for a label with an "&" in it.
            label->setTextFormat(Qt::PlainText);
            return label;
        }
        case ControlKind::GroupBox: return new QGroupBox(text, parent);
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(text, parent);
            if (c.style & ES_CENTER) edit->setAlignment(Qt::AlignHCenter);
            edit->setFrame((c.style & WS_BORDER) != 0);
            // Unlike textEdited, textChanged also reports text set by the program. The template's
            // own text went in with the constructor, before this connection, and so is not
            // reported.
            QObject::connect(edit, &QLineEdit::textChanged, parent,
                             [window, handle] { window->Notify(handle->id, EN_CHANGE, handle); });
            edit->installEventFilter(new EditFocusWatcher(window, handle, edit));
            return edit;
        }
        case ControlKind::BlackFrame: {
            auto* frame = new QFrame(parent);
            frame->setFrameShape(QFrame::Box);
            frame->setStyleSheet("QFrame { border: 1px solid black; }");
            // The frame's rectangle also covers the controls it surrounds, so the mouse has to
            // pass through it.
            frame->setAttribute(Qt::WA_TransparentForMouseEvents);
            return frame;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(parent);
            label->setObjectName(text);  // the icon's resource name
            ShowIcon(label, c.text);
            return label;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSortingEnabled((c.style & LBS_SORT) != 0);
            return list;
        }
    }
    // BuildControls uses the result without a null test, so a kind that no case handles still gets
    // a plain widget.
    return new QWidget(parent);
}

bool HasText(const ControlTemplate& c) {
    return c.text != nullptr && c.text[0] != '\0';
}

// The label of a control that no "&" gave one: the nearest static text on the same line to
// its left, where the eye finds it.
QLabel* LabelLeftOf(DialogWindow* window, const ControlTemplate& control) {
    QLabel* nearest = nullptr;
    int nearestGap = 0;
    for (size_t i = 0; i < window->controls.size(); ++i) {
        // The same index serves both lists because BuildControls adds exactly one handle for each
        // template entry, in template order. Keep that pairing if controls are ever skipped or
        // reordered.
        const ControlTemplate& c = window->tmpl->controls[i];
        if (c.kind != ControlKind::Static || !HasText(c)) continue;
        auto* label = static_cast<QLabel*>(window->controls[i]->widget.data());
        // The heights need only overlap. A label at y 10 with height 8 shares a line with a field
        // at y 12, since 12 < 18, but not with one at y 18.
        const bool sameLine = c.y < control.y + control.h && control.y < c.y + c.h;
        // The space between the label's right edge and the field: for a field at x 50, a label at
        // x 10 with width 30 gives 10 and beats one that ends at 20, which gives 30. A negative
        // gap means the label reaches into the field or lies to its right.
        const int gap = control.x - (c.x + c.w);
        if (!sameLine || gap < 0 || label->buddy() != nullptr) continue;
        if (nearest == nullptr || gap < nearestGap) {
            nearest = label;
            nearestGap = gap;
        }
    }
    return nearest;
}

// Edit fields without a label of their own take the one beside them, so that a screen reader
// says what a field is for when it takes the focus.
void LabelEditFields(DialogWindow* window) {
    for (size_t i = 0; i < window->controls.size(); ++i) {
        const ControlTemplate& c = window->tmpl->controls[i];
        QWidget* field = window->controls[i]->widget;
        if (c.kind != ControlKind::Edit) continue;
        bool labelled = false;
        for (const auto& other : window->controls) {
            auto* label = qobject_cast<QLabel*>(other->widget.data());
            labelled = labelled || (label != nullptr && label->buddy() == field);
        }
        if (labelled) continue;
        // From here on the label has a buddy, so LabelLeftOf passes it over for later fields: two
        // fields behind one label do not share it.
        if (QLabel* label = LabelLeftOf(window, c)) label->setBuddy(field);
    }
}

// The first pass makes the widgets in template order, which decides radio groups, tab order and
// "&" labels. The later passes need the complete list: panels go to the bottom, edit fields still
// without a label look for one, and only then are labels made readable and their buddies named.
void BuildControls(DialogWindow* window) {
    QWidget* previousTabStop = nullptr;
    QButtonGroup* radioGroup = nullptr;
    QLabel* pendingBuddy = nullptr;
    for (const ControlTemplate& c : window->tmpl->controls) {
        auto handle = std::make_unique<HWND__>();
        handle->owner = window;
        handle->id = c.id;
        handle->kind = c.kind;
        QWidget* widget = MakeControl(window, c, handle.get());
        widget->setGeometry(PixelRect(c.x, c.y, c.w, c.h));
        widget->setProperty("controlId", c.id);
        handle->widget = widget;

        // The flag ends the running group on a control of any kind. Radio, radio, a button with
        // the flag, radio makes two groups: the first two buttons, then the last one alone.
        if (c.style & WS_GROUP) radioGroup = nullptr;
        if (c.kind == ControlKind::AutoRadioButton) {
            if (radioGroup == nullptr) {
                radioGroup = new QButtonGroup(window->client);
                radioGroup->setExclusive(true);
            }
            radioGroup->addButton(static_cast<QRadioButton*>(widget));
        }
        // Group boxes and frames only frame the controls around them.
        if (c.kind == ControlKind::GroupBox || c.kind == ControlKind::BlackFrame) widget->lower();

        // Static texts in between do not take the buddy: after "&Rate" and a plain "%" the next
        // edit field still gets "&Rate". A second text with "&" replaces the one waiting.
        if (pendingBuddy != nullptr && c.kind != ControlKind::Static) {
            pendingBuddy->setBuddy(widget);
            pendingBuddy = nullptr;
        }
        if (c.kind == ControlKind::Static && c.text != nullptr &&
            std::string_view(c.text).find('&') != std::string_view::npos) {
            static_cast<QLabel*>(widget)->setTextFormat(Qt::AutoText);
            pendingBuddy = static_cast<QLabel*>(widget);
        }

        if (c.style & WS_TABSTOP) {
            widget->setFocusPolicy(Qt::StrongFocus);
            // setTabOrder links just two widgets, so each stop is tied to the one before it: A, B,
            // C becomes A to B, then B to C.
            if (previousTabStop != nullptr) QWidget::setTabOrder(previousTabStop, widget);
            previousTabStop = widget;
        } else if (c.kind != ControlKind::Edit) {
            // An edit field without the tab stop flag is left out of this and keeps Qt's own focus
            // policy, so that it can still be clicked and typed in.
            widget->setFocusPolicy(Qt::NoFocus);
        }
        // Must come before the move below, which empties the unique_ptr; the handle itself stays
        // where it is, so the stored pointer remains good.
        window->controlsById.try_emplace(handle->id, handle.get());  // the first of an id
        window->controls.push_back(std::move(handle));
    }
    // A static with no text is a panel: the group boxes on it are drawn above it.
    for (size_t i = 0; i < window->controls.size(); ++i) {
        const ControlTemplate& c = window->tmpl->controls[i];
        if (c.kind == ControlKind::Static && (c.text == nullptr || c.text[0] == '\0')) {
            // lower() puts a widget beneath all its siblings, so the last call wins. Done in the
            // loop above, a panel would end up over any group box lowered after it.
            window->controls[i]->widget->lower();
        }
    }
    LabelEditFields(window);
    for (size_t i = 0; i < window->controls.size(); ++i) {
        if (window->tmpl->controls[i].kind != ControlKind::Static) continue;
        auto* label = static_cast<QLabel*>(window->controls[i]->widget.data());
        MakeLabelReadable(label);
        // The buddy may come from an "&" or from its place beside the field; both are settled by
        // now, so either way the field gets the label's text as its name.
        if (QWidget* buddy = label->buddy()) buddy->setAccessibleName(ReadableText(label));
    }
}

// A screen reader reads a dialog's name and its focused control when it opens: the texts that
// label no control (the About box's name and version) are its description, read with it.
void DescribeModalDialog(DialogWindow* window) {
    QStringList texts;
    for (size_t i = 0; i < window->controls.size(); ++i) {
        if (window->tmpl->controls[i].kind != ControlKind::Static) continue;
        auto* label = static_cast<QLabel*>(window->controls[i]->widget.data());
        const QString text = ReadableText(label).trimmed();
        if (label->buddy() == nullptr && !text.isEmpty()) texts << text;
    }
    window->top->setAccessibleDescription(texts.join(QStringLiteral(", ")));
}

// The first tab stop takes the focus when a dialog opens; an edit field there has its text
// selected, so that what is typed replaces it.
void SelectFirstFocusText(DialogWindow* window) {
    for (size_t i = 0; i < window->controls.size(); ++i) {
        if ((window->tmpl->controls[i].style & WS_TABSTOP) == 0) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(window->controls[i]->widget.data())) {
            edit->setFocus(Qt::TabFocusReason);
            edit->selectAll();
        }
        // Only the first tab stop counts: if it is a button, no edit field further on is focused
        // or selected.
        return;
    }
}

// A modal dialog whose Escape and close box end it with IDCANCEL.
class ModalDialog : public KeyboardBorrowingDialog<QDialog> {
  public:
    using KeyboardBorrowingDialog::KeyboardBorrowingDialog;

  protected:
    void reject() override { done(IDCANCEL); }
};

}  // namespace

DialogWindow::~DialogWindow() {
    ForgetMessagesOf(this);
    // Deleted in the destructor's body, while the members still exist: a widget that reports
    // something as it goes, such as an edit field losing the focus, still finds its handle.
    if (top) delete top.data();
}

void DialogWindow::Notify(int id, uint16_t code, HWND control) {
    TMessage msg;
    msg.Receiver = &clientHandle;
    msg.Message = WM_COMMAND;
    msg.WParam = static_cast<uintptr_t>(id);
    msg.LP.Hi = static_cast<int16_t>(code);
    msg.Control = control;
    msg.LParam = ModifiersHeld();
    DeliverMessage(this, ResponseKind::Child, msg);
}

void DialogWindow::Command(int id) {
    TMessage msg;
    msg.Receiver = &clientHandle;
    msg.Message = WM_COMMAND;
    msg.WParam = static_cast<uintptr_t>(id);
    msg.LParam = ModifiersHeld();
    DeliverMessage(this, ResponseKind::Command, msg);
}

// A false result leaves the default to the caller: the client area then erases itself, and a
// control keeps its standard colours.
bool DialogWindow::SendWindowMessage(TMessage& msg) {
    msg.Receiver = &clientHandle;
    return DeliverMessage(this, ResponseKind::Message, msg);
}

// Window messages are looked up by message number, notifications and commands by the id in WParam.
// The default procedures run only when the object has not responded, and the result is false even
// after one of them has acted.
bool DialogWindow::Dispatch(ResponseKind kind, TMessage& msg) {
    const unsigned id =
        kind == ResponseKind::Message ? msg.Message : static_cast<unsigned>(msg.WParam);
    if (object->Respond(kind, id, msg)) return true;
    if (kind == ResponseKind::Child) object->DefChildProc(msg);
    if (kind == ResponseKind::Command) object->DefCommandProc(msg);
    return false;
}

TDialog::TDialog(TDialog* parent, const char* templateName)
    : Parent(parent), TemplateName(templateName) {}

TDialog::~TDialog() = default;

void TDialog::DefCommandProc(TMessage&) {}

// Gives OK and Cancel buttons their usual effect when the dialog object has no response of its own
// for them. A response to IDOK replaces this, so it has to call Ok itself if the dialog is to
// close.
void TDialog::DefChildProc(TMessage& msg) {
    if (msg.LP.Hi != BN_CLICKED) return;
    if (msg.WParam == IDOK) Ok();
    if (msg.WParam == IDCANCEL) Cancel();
}

void TDialog::GetWindowClass(WNDCLASS& wndClass) {
    wndClass.lpszClassName = GetClassName();
}

const char* TDialog::GetClassName() {
    return "Dialog";
}

bool TDialog::Respond(ResponseKind, unsigned, TMessage&) {
    return false;
}

bool TDialog::DrawPressedLook(ResponseKind, const TMessage&, bool) {
    return false;
}

void TDialog::Ok() {
    if (window_ != nullptr && window_->modal && CanClose()) CloseWindow(IDOK);
}

// Unlike Ok, this does not ask CanClose, so a dialog with unacceptable entries can still be left.
// Neither closes a modeless window.
void TDialog::Cancel() {
    if (window_ != nullptr && window_->modal) CloseWindow(IDCANCEL);
}

void TDialog::CloseWindow(int result) {
    if (window_ == nullptr || !window_->top) return;
    if (auto* dialog = qobject_cast<QDialog*>(window_->top.data())) {
        dialog->done(result);
    } else {
        // A modeless window has nobody waiting for a result, so the number is dropped.
        window_->top->close();
    }
}

static std::unique_ptr<DialogWindow> BuildWindow(TDialog* object, bool modal) {
    const DialogTemplate* tmpl = FindDialogTemplate(object->TemplateName);
    if (tmpl == nullptr) return nullptr;
    auto window = std::make_unique<DialogWindow>();
    window->object = object;
    window->tmpl = tmpl;
    window->modal = modal;
    window->clientHandle.owner = window.get();
    window->clientHandle.isClientArea = true;

    QWidget* parentTop = object->Parent != nullptr ? TopWidgetOf(object->Parent->HWindow) : nullptr;
    if (modal) {
        auto* dialog = new ModalDialog(parentTop);
        dialog->setModal(true);
        dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window->top = dialog;
    } else {
        window->top = new QWidget(parentTop);
        PresentAtMostOnceAFrame(window->top);
        ReadAsFrame(window->top);
    }
    window->top->setWindowTitle(QString::fromUtf8(tmpl->caption));

    auto* layout = new QVBoxLayout(window->top);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    window->client = new ClientArea(window.get(), window->top);
    window->client->setFixedSize(tmpl->w * PixelsPerDialogUnit, tmpl->h * PixelsPerDialogUnit);
    layout->addWidget(window->client);
    window->clientHandle.widget = window->client;

    QFont font = window->client->font();
    font.setPixelSize(12);
    window->client->setFont(font);
    BuildControls(window.get());
    if (modal) DescribeModalDialog(window.get());
    AttachMenu(window.get());
    InstallExtraShortcuts(window.get());
    ApplyControlColours(window.get());
    return window;
}

// The keyboard starts on the window itself, where a user types, not on its first push button:
// a screen reader then says the window, not a button, also when a box closes over it. Tab
// still goes through the controls, and the window is no tab stop of its own.
bool TDialog::Create() {
    window_ = BuildWindow(this, false);
    if (window_ == nullptr) return false;
    HWindow = &window_->clientHandle;
    SetupWindow();
    window_->client->setFocusPolicy(Qt::ClickFocus);
    window_->client->setFocus(Qt::OtherFocusReason);
    SelectFirstFocusText(window_.get());
    return true;
}

bool TDialog::CreateModal() {
    window_ = BuildWindow(this, true);
    if (window_ == nullptr) return false;
    HWindow = &window_->clientHandle;
    SetupWindow();
    SelectFirstFocusText(window_.get());
    return true;
}

void TDialog::Show() {
    if (window_ != nullptr && window_->top) window_->top->show();
}

// The control that had the keyboard (in a companion of the owner, say) gets it back, also with
// no window manager to hand it over.
int TDialog::RunModal() {
    const int result = ExecWithKeyboardLent(*static_cast<QDialog*>(window_->top.data()));
    return result == IDOK ? IDOK : IDCANCEL;
}

// Takes the dialog object over and deletes it on every path, so anything the caller wants from it
// must be stored elsewhere during the run. A null dialog or an unknown template gives -1.
int TModule::ExecDialog(TDialog* dialog) {
    std::unique_ptr<TDialog> owned(dialog);
    if (owned == nullptr || !owned->CreateModal()) return -1;
    return owned->RunModal();
}

TModule* GetModule() {
    static TModule module;
    return &module;
}
