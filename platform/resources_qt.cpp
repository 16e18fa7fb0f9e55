// Icons and cursors loaded by name, and the pointer shape set by the calculator.

#include "platform/resources_qt.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <map>

#include "platform/resource.h"
#include "platform/resource_handles.h"

struct HCURSOR__ {
    Qt::CursorShape shape;
};

namespace {

// Our pointer shape stays until the pointer next moves; then the widgets' own shapes return.
class CursorOverride : public QObject {
  public:
    void Set(Qt::CursorShape shape) {
        // Qt keeps override cursors on a stack. A second shape replaces the top entry, so the
        // single restore in Clear() is enough however often Set() was called.
        if (active_) {
            QApplication::changeOverrideCursor(QCursor(shape));
            return;
        }
        QApplication::setOverrideCursor(QCursor(shape));
        qApp->installEventFilter(this);
        active_ = true;
    }
    void Clear() {
        if (!active_) return;
        active_ = false;
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The move only ends the override; the event still goes on to its receiver.
        if (event->type() == QEvent::MouseMove) Clear();
        return QObject::eventFilter(watched, event);
    }

  private:
    bool active_ = false;
};

}  // namespace

HICON LoadIcon(const char* name) {
    // Keyed by the address of the table entry. Map nodes don't move when others are added, so a
    // handle given out earlier stays valid as more icons load.
    static std::map<const IconResource*, HICON__> loaded;
    if (name == nullptr) return nullptr;
    for (const IconResource& icon : ProgramResourcesInUse().icons) {
        if (QString::compare(name, icon.name, Qt::CaseInsensitive) != 0) continue;
        HICON__& made = loaded[&icon];
        if (made.icon.isNull()) made.icon = QIcon(QString::fromUtf8(icon.file));
        return &made;
    }
    return nullptr;
}

void ShowIcon(QLabel* label, const char* name) {
    HICON icon = LoadIcon(name);
    // An unknown name leaves the label as it was.
    if (icon == nullptr) return;
    const QPixmap picture = icon->icon.pixmap(32, 32);
    label->setPixmap(picture);
    label->setMinimumSize(picture.size());
}

// Any name but "HAND", in whatever case, gives nullptr, which SetCursor takes as a request to drop
// the override: after SetCursor(LoadCursor("HAND")), SetCursor(LoadCursor("ARROW")) brings back
// the widgets' own shapes.
HCURSOR LoadCursor(const char* name) {
    static HCURSOR__ hand{Qt::PointingHandCursor};
    if (name != nullptr && QString::compare(name, "HAND", Qt::CaseInsensitive) == 0) return &hand;
    return nullptr;
}

void SetCursor(HCURSOR cursor) {
    static CursorOverride* const pointer = new CursorOverride;  // lives as long as the program
    if (cursor == nullptr) {
        pointer->Clear();
    } else {
        pointer->Set(cursor->shape);
    }
}
