/*
 * Gives assistive tools a view of the layer's windows through Qt's accessibility framework.
 * Painted keys are kept as child objects of their client area, and that object tree is their only
 * registry: the area's interface searches it on every question and lists the keys behind the real
 * controls. One factory function chooses the interface for an object by its type or by its entry
 * in a set of frames. A press requested by a tool travels the other way, queued to the event loop
 * and then sent to the window's owner as mouse messages.
 */
#include "platform/accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QList>
#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QWidget>

#include "platform/accessible_factory.h"
#include "platform/input_router.h"
#include "platform/qt_interfaces_on_screen.h"
#include "platform/readable_label.h"
#include "platform/screen_pixels_accessible.h"
#include "platform/window_objects.h"

namespace {

// A key painted on a client area. It is a child object of the area, so it lives exactly as
// long as the area and its window.
class PaintedKey : public QObject {
  public:
    PaintedKey(HWND window, QWidget* area) : QObject(area), window(window) {}

    // The constructor accepts only a QWidget as parent, which is what makes this cast valid.
    QWidget* Area() const { return static_cast<QWidget*>(parent()); }

    HWND window;
    QString name;
    QString keyName;
    RECT rect;
};

// Returns the keys in the order they were registered, which fixes their child indexes. The class
// has no Q_OBJECT macro, so dynamic_cast has to tell keys from the area's other children.
QList<PaintedKey*> PaintedKeysOf(const QWidget* area) {
    QList<PaintedKey*> keys;
    for (QObject* child : area->children()) {
        if (auto* key = dynamic_cast<PaintedKey*>(child)) keys.append(key);
    }
    return keys;
}

void SendMouse(HWND window, uint16_t message, POINT at) {
    TMessage msg;
    msg.Message = message;
    msg.LP.Lo = at.x;
    msg.LP.Hi = at.y;
    // The row goes in the high 16 bits and the column in the low ones: (10, 20) gives 20 * 65536 +
    // 10 = 1310730. Without the mask a negative x would spread its sign over the row.
    msg.LParam = (static_cast<int32_t>(at.y) << 16) | (at.x & 0xffff);
    window->owner->SendWindowMessage(msg);
}

// Whether input is blocked is asked when the queued press runs, since that can have changed after
// the tool's request.
void PressKey(const PaintedKey* key) {
    if (InputBlocked(key->Area())) return;
    const POINT centre{static_cast<int16_t>((key->rect.left + key->rect.right) / 2),
                       static_cast<int16_t>((key->rect.top + key->rect.bottom) / 2)};
    HWND window = key->window;
    SendMouse(window, WM_LBUTTONDOWN, centre);
    // The release captures copies of the window and the point, not the key, so it matches its
    // press even if the key is registered at another rectangle in between.
    HoldPressedLook(window->owner, [window, centre] { SendMouse(window, WM_LBUTTONUP, centre); });
}

// The key is no widget, so its window, visibility and enabled state are all taken from the area it
// is painted on.
class PaintedKeyAccessible : public QAccessibleObject, public QAccessibleActionInterface {
  public:
    explicit PaintedKeyAccessible(PaintedKey* key) : QAccessibleObject(key) {}

    QWindow* window() const override { return Area()->window()->windowHandle(); }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Area());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? Key()->name : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !Area()->isVisible();
        state.disabled = !Area()->isEnabled();
        return state;
    }
    QRect rect() const override {
        const RECT& r = Key()->rect;
        // The right and bottom edges are exclusive: left 10 and right 40 make a width of 30.
        return ToScreenPixels(QRect(Area()->mapToGlobal(QPoint(r.left, r.top)),
                                    QSize(r.right - r.left, r.bottom - r.top)),
                              Area());
    }

    // Qt finds the press action only through this cast. The static_cast must come before the
    // conversion to void pointer, because the action base lies at a different address from the
    // object's start.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && !Key()->keyName.isEmpty()) return {Key()->keyName};
        return {};
    }
    // The assistive tool's request is answered first; the press may open a message box with
    // a loop of its own.
    void doAction(const QString& action) override {
        if (action != pressAction()) return;
        PaintedKey* key = Key();
        // The key is also the context object of the queued call, so Qt drops the call if the key
        // is destroyed first and the captured pointer is never used dangling.
        QMetaObject::invokeMethod(
            key, [key] { PressKey(key); }, Qt::QueuedConnection);
    }

  private:
    PaintedKey* Key() const { return static_cast<PaintedKey*>(object()); }
    QWidget* Area() const { return Key()->Area(); }
};

// A client area lists its controls and then the keys painted on it.
class ClientAreaAccessible : public ScreenPixelsWidgetAccessible {
  public:
    explicit ClientAreaAccessible(QWidget* area)
        : ScreenPixelsWidgetAccessible(area, QAccessible::Client) {}

    int childCount() const override {
        return QAccessibleWidget::childCount() + static_cast<int>(PaintedKeysOf(widget()).size());
    }
    // With 3 controls and 2 keys, indexes 0 to 2 are controls, 3 and 4 are keys, and 5 gives
    // nullptr.
    QAccessibleInterface* child(int index) const override {
        const int controls = QAccessibleWidget::childCount();
        if (index < controls) return QAccessibleWidget::child(index);
        const QList<PaintedKey*> keys = PaintedKeysOf(widget());
        if (index - controls >= keys.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(keys[index - controls]);
    }
    // Must stay the inverse of child(): with 3 controls the second key is 4. A control is not
    // found among the keys, so the base class answers for it.
    int indexOfChild(const QAccessibleInterface* child) const override {
        const int index = child != nullptr
                              ? static_cast<int>(PaintedKeysOf(widget()).indexOf(child->object()))
                              : -1;
        return index >= 0 ? QAccessibleWidget::childCount() + index
                          : QAccessibleWidget::indexOfChild(child);
    }
    // Keys are tried before the base class, which knows only widgets. Where two keys overlap, the
    // one registered first wins.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (PaintedKey* key : PaintedKeysOf(widget())) {
            QAccessibleInterface* keyInterface = QAccessible::queryAccessibleInterface(key);
            if (keyInterface->rect().contains(x, y)) return keyInterface;
        }
        return ScreenPixelsWidgetAccessible::childAt(x, y);
    }
};

// Qt reads a top-level plain widget as a pane ("filler"), which has no title to read.
class FrameAccessible : public ScreenPixelsWidgetAccessible {
  public:
    explicit FrameAccessible(QWidget* window)
        : ScreenPixelsWidgetAccessible(window, QAccessible::Window) {}
};

// Frames are plain widgets with no type of their own to recognise, so they are remembered by
// address.
QSet<const QObject*>& Frames() {
    static QSet<const QObject*> frames;
    return frames;
}

// The class name is ignored; the object itself decides. The specific cases must precede the last
// line, which takes whatever is left.
QAccessibleInterface* PlatformAccessibleFactory(const QString&, QObject* object) {
    if (auto* key = dynamic_cast<PaintedKey*>(object)) return new PaintedKeyAccessible(key);
    if (auto* area = dynamic_cast<ClientArea*>(object)) return new ClientAreaAccessible(area);
    if (Frames().contains(object)) return new FrameAccessible(static_cast<QWidget*>(object));
    if (QAccessibleInterface* notification = NotificationInterface(object)) return notification;
    if (QAccessibleInterface* label = ReadableLabelInterface(object)) return label;
    return QtInterfaceInScreenPixels(object);
}

}  // namespace

// Qt asks the factory installed last first, so ours goes in once the application, and with
// it Qt's own factory for widgets, exists.
void InstallAccessibleFactory() {
    // The static's initialiser runs once, which matters because every UseOurInterface call comes
    // through here.
    [[maybe_unused]] static const bool installed = [] {
        QAccessible::installFactory(&PlatformAccessibleFactory);
        return true;
    }();
}

void ReadAsFrame(QWidget* window) {
    if (window == nullptr || Frames().contains(window)) return;
    // Entered before UseOurInterface below, whose query may call the factory at once, and the
    // factory looks in this set.
    Frames().insert(window);
    // Without this removal, a later object created at the same address would be taken for a frame.
    // The pointer serves only as a key here, as the widget part is already destroyed.
    QObject::connect(window, &QObject::destroyed, [](QObject* gone) { Frames().remove(gone); });
    UseOurInterface<FrameAccessible>(window);
}

void AddAccessibleArea(HWND window, const char* name, const char* keyName, const RECT& rect) {
    // PressKey and SendMouse use the owner without testing it, so a window lacking one gets no
    // keys.
    if (window == nullptr || !window->widget || window->owner == nullptr) return;
    UseOurInterface<ClientAreaAccessible>(window->widget);
    const QString keyTitle = QString::fromUtf8(name);
    PaintedKey* key = nullptr;
    // The name is a key's identity within its area: two keys registered under one name would share
    // a single entry holding the later rectangle.
    for (PaintedKey* existing : PaintedKeysOf(window->widget)) {
        if (existing->name == keyTitle) key = existing;
    }
    if (key == nullptr) {
        key = new PaintedKey(window, window->widget);
        key->name = keyTitle;
    }
    // A null key name becomes an empty one, which keyBindingsForAction reports as no binding.
    key->keyName = QString::fromUtf8(keyName != nullptr ? keyName : "");
    key->rect = rect;
}

void SetAccessibleDescription(HWND control, const char* description) {
    // A control that has no widget is passed over silently.
    if (control == nullptr || !control->widget) return;
    control->widget->setAccessibleDescription(QString::fromUtf8(description));
}
