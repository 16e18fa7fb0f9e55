#include "platform/qt_interfaces_on_screen.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include "platform/screen_pixels_accessible.h"

namespace {

// Qt's interface of an item (a cell of a view, an entry of a menu) as the layer hands it out,
// in screen pixels of the widget's window; any other interface as it is.
QAccessibleInterface* OnScreen(QAccessibleInterface* qts, QWidget* widget);
// Qt's interface behind one that the layer handed out.
const QAccessibleInterface* QtsOf(const QAccessibleInterface* ours);

// Everything as Qt's interface answers it but the rectangle, and the point that finds a
// child, which are in screen pixels of the window of the widget it belongs to. Qt's
// interface may be gone (a cell that the view dropped while a tool still holds ours): then
// this one reads as invalid and empty.
class OnScreenDelegate : public QAccessibleInterface {
  public:
    explicit OnScreenDelegate(QWidget* widget) : widget(widget) {}

    bool isValid() const override { return Qts() != nullptr && Qts()->isValid(); }
    QObject* object() const override { return Qts() ? Qts()->object() : nullptr; }
    QWindow* window() const override { return Qts() ? Qts()->window() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return Qts() ? Qts()->relations(match)
                     : QList<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override {
        return Qts() ? OnScreen(Qts()->focusChild(), widget) : nullptr;
    }
    QAccessibleInterface* parent() const override {
        return Qts() ? OnScreen(Qts()->parent(), widget) : nullptr;
    }
    QAccessibleInterface* child(int index) const override {
        return Qts() ? OnScreen(Qts()->child(index), widget) : nullptr;
    }
    int childCount() const override { return Qts() ? Qts()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return Qts() ? Qts()->indexOfChild(QtsOf(child)) : -1;
    }
    QString text(QAccessible::Text t) const override { return Qts() ? Qts()->text(t) : QString(); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (Qts()) Qts()->setText(t, text);
    }
    QAccessible::Role role() const override { return Qts() ? Qts()->role() : QAccessible::NoRole; }
    QAccessible::State state() const override {
        if (Qts()) return Qts()->state();
        QAccessible::State gone;
        gone.invalid = true;
        return gone;
    }
    QColor foregroundColor() const override { return Qts() ? Qts()->foregroundColor() : QColor(); }
    QColor backgroundColor() const override { return Qts() ? Qts()->backgroundColor() : QColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return Qts() ? Qts()->interface_cast(type) : nullptr;
    }
    void virtual_hook(int id, void* data) override {
        if (Qts()) Qts()->virtual_hook(id, data);
    }

    QRect rect() const override { return Qts() ? ToScreenPixels(Qts()->rect(), widget) : QRect(); }
    QAccessibleInterface* childAt(int x, int y) const override {
        if (Qts() == nullptr) return nullptr;
        const QPoint point = FromScreenPixels(QPoint(x, y), widget);
        return OnScreen(Qts()->childAt(point.x(), point.y()), widget);
    }

    virtual QAccessibleInterface* Qts() const = 0;

  protected:
    QPointer<QWidget> widget;
};

// An item of a view or a menu: Qt's interface belongs to the view's or the menu's, which
// makes it and drops it as the view's model or the menu's entries change.
class QtItemOnScreen : public OnScreenDelegate {
  public:
    QtItemOnScreen(QAccessibleInterface* qts, QWidget* owner)
        : OnScreenDelegate(owner),
          qtsId(QAccessible::uniqueId(qts)),
          ofAnAction(qts->object() != nullptr) {}
    // Qt's interface of a menu's entry is its action's in Qt's cache, where ours for the action
    // takes its place: it goes with ours. A cell's is the view's.
    ~QtItemOnScreen() override {
        if (ofAnAction) QAccessible::deleteAccessibleInterface(qtsId);
    }
    QAccessibleInterface* Qts() const override { return QAccessible::accessibleInterface(qtsId); }

  private:
    QAccessible::Id qtsId;
    bool ofAnAction;
};

// The text of a widget of Qt's (an edit, the help viewer) as Qt's text interface reads it, but
// for where its characters are.
class QtTextOnScreen : public QAccessibleTextInterface {
  public:
    QtTextOnScreen(QAccessibleInterface* qts, QWidget* widget) : qts(qts), widget(widget) {}

    void selection(int index, int* startOffset, int* endOffset) const override {
        Text()->selection(index, startOffset, endOffset);
    }
    int selectionCount() const override { return Text()->selectionCount(); }
    void addSelection(int startOffset, int endOffset) override {
        Text()->addSelection(startOffset, endOffset);
    }
    void removeSelection(int index) override { Text()->removeSelection(index); }
    void setSelection(int index, int startOffset, int endOffset) override {
        Text()->setSelection(index, startOffset, endOffset);
    }
    int cursorPosition() const override { return Text()->cursorPosition(); }
    void setCursorPosition(int position) override { Text()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        return Text()->text(startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        return Text()->textBeforeOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        return Text()->textAfterOffset(offset, boundary, startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        return Text()->textAtOffset(offset, boundary, startOffset, endOffset);
    }
    int characterCount() const override { return Text()->characterCount(); }
    QRect characterRect(int offset) const override {
        return ToScreenPixels(Text()->characterRect(offset), widget);
    }
    int offsetAtPoint(const QPoint& point) const override {
        return Text()->offsetAtPoint(FromScreenPixels(point, widget));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        Text()->scrollToSubstring(startIndex, endIndex);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override {
        return Text()->attributes(offset, startOffset, endOffset);
    }

  private:
    QAccessibleTextInterface* Text() const { return qts->textInterface(); }

    QAccessibleInterface* qts;
    QPointer<QWidget> widget;
};

// A widget of Qt's. Qt's interface for it stays in Qt's cache beside this one, and goes with
// it. Where it is a view, its table interface hands out the view's items as its children are.
// (The layer's factory is never asked for an item: Qt makes a view's cells and a menu's
// entries itself, so they are wrapped as they come out of the interfaces here.)
class QtControlOnScreen : public OnScreenDelegate, public QAccessibleTableInterface {
  public:
    explicit QtControlOnScreen(QAccessibleInterface* qts)
        : OnScreenDelegate(static_cast<QWidget*>(qts->object())),
          qts(qts),
          qtsId(QAccessible::uniqueId(qts)),
          text(qts, widget) {}
    ~QtControlOnScreen() override { QAccessible::deleteAccessibleInterface(qtsId); }

    QAccessibleInterface* Qts() const override { return qts; }

    // A view's children are its items alone (not its viewport), found where Qt finds them.
    // Elsewhere a control is found by where it is on the screen, and an entry of a menu by its
    // rectangle in screen pixels: Qt's own search would set those against a point in its own.
    QAccessibleInterface* childAt(int x, int y) const override {
        if (Table() != nullptr) return OnScreenDelegate::childAt(x, y);
        if (QAccessibleInterface* control = ControlAt(widget, QPoint(x, y))) return control;
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* entry = child(index);
            const bool isControl =
                entry != nullptr && entry->object() != nullptr && entry->object()->isWidgetType();
            if (entry != nullptr && !isControl && entry->rect().contains(x, y)) return entry;
        }
        return nullptr;
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface && qts->tableInterface() != nullptr) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        if (type == QAccessible::TextInterface && qts->textInterface() != nullptr) return &text;
        return qts->interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return OnScreen(Table()->caption(), widget); }
    QAccessibleInterface* summary() const override { return OnScreen(Table()->summary(), widget); }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return OnScreen(Table()->cellAt(row, column), widget);
    }
    int selectedCellCount() const override { return Table()->selectedCellCount(); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells = Table()->selectedCells();
        for (QAccessibleInterface*& cell : cells) cell = OnScreen(cell, widget);
        return cells;
    }
    QString columnDescription(int column) const override {
        return Table()->columnDescription(column);
    }
    QString rowDescription(int row) const override { return Table()->rowDescription(row); }
    int selectedColumnCount() const override { return Table()->selectedColumnCount(); }
    int selectedRowCount() const override { return Table()->selectedRowCount(); }
    int columnCount() const override { return Table()->columnCount(); }
    int rowCount() const override { return Table()->rowCount(); }
    QList<int> selectedColumns() const override { return Table()->selectedColumns(); }
    QList<int> selectedRows() const override { return Table()->selectedRows(); }
    bool isColumnSelected(int column) const override { return Table()->isColumnSelected(column); }
    bool isRowSelected(int row) const override { return Table()->isRowSelected(row); }
    bool selectRow(int row) override { return Table()->selectRow(row); }
    bool selectColumn(int column) override { return Table()->selectColumn(column); }
    bool unselectRow(int row) override { return Table()->unselectRow(row); }
    bool unselectColumn(int column) override { return Table()->unselectColumn(column); }
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        Table()->modelChange(event);
    }

  private:
    QAccessibleTableInterface* Table() const { return qts->tableInterface(); }

    QAccessibleInterface* qts;
    QAccessible::Id qtsId;
    QtTextOnScreen text;
};

// Qt's items by their ids, and the layer's for them.
QHash<QAccessible::Id, QAccessible::Id>& Items() {
    static QHash<QAccessible::Id, QAccessible::Id> items;
    return items;
}

// Ours of the items that Qt has dropped go when a new item is wrapped.
void DropItemsGone() {
    for (auto item = Items().begin(); item != Items().end();) {
        if (QAccessible::accessibleInterface(item.key()) != nullptr) {
            ++item;
            continue;
        }
        QAccessible::deleteAccessibleInterface(item.value());
        item = Items().erase(item);
    }
}

QAccessibleInterface* OnScreen(QAccessibleInterface* qts, QWidget* widget) {
    const bool isItem =
        qts != nullptr && (qts->object() == nullptr || qobject_cast<QAction*>(qts->object()));
    if (!isItem || dynamic_cast<QtItemOnScreen*>(qts) != nullptr) return qts;
    const QAccessible::Id qtsItem = QAccessible::uniqueId(qts);
    if (QAccessibleInterface* ours = QAccessible::accessibleInterface(Items().value(qtsItem))) {
        return ours;
    }
    DropItemsGone();
    auto* ours = new QtItemOnScreen(qts, widget);
    Items().insert(qtsItem, QAccessible::registerAccessibleInterface(ours));
    return ours;
}

const QAccessibleInterface* QtsOf(const QAccessibleInterface* ours) {
    const auto* item = dynamic_cast<const QtItemOnScreen*>(ours);
    return item != nullptr ? item->Qts() : ours;
}

// The widgets whose interface is being asked of Qt's factories: the layer's declines them.
QSet<const QObject*>& AskingQt() {
    static QSet<const QObject*> asking;
    return asking;
}

}  // namespace

// Qt's factories have no door of their own: the widget's interface is asked for again with
// the layer's factory stepping aside, and Qt's cache then holds both, the widget found as ours.
QAccessibleInterface* QtInterfaceInScreenPixels(QObject* object) {
    if (object == nullptr || !object->isWidgetType() || AskingQt().contains(object)) {
        return nullptr;
    }
    AskingQt().insert(object);
    QAccessibleInterface* qts = QAccessible::queryAccessibleInterface(object);
    AskingQt().remove(object);
    return qts != nullptr ? new QtControlOnScreen(qts) : nullptr;
}
