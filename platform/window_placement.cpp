// Window placement inside the screen's available area, off the owner's title bar.

#include "platform/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr int GapToOwner = 8;

// At a scale factor the frame's pixels on the screen come rounded to whole units of the
// program's own: a frame may reach up to two units further on each side than Qt tells.
constexpr QMargins RoundingOfTheFrame(2, 2, 2, 2);

// A window not yet shown has no frame: it will get the one its owner has.
QMargins FrameOf(const QWidget* window, const QWidget* owner) {
    const QWidget* framed = window->isVisible() || owner == nullptr ? window : owner;
    const QRect frame = framed->frameGeometry();
    const QRect inside = framed->geometry();
    return QMargins(inside.left() - frame.left(), inside.top() - frame.top(),
                    frame.right() - inside.right(), frame.bottom() - inside.bottom()) +
           RoundingOfTheFrame;
}

// At a scale factor that is not whole the area's last unit may reach past the screen's edge.
QRect AvailableArea(const QWidget* owner) {
    const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    return screen->availableGeometry().adjusted(0, 0, -1, -1);
}

// The band of the owner's frame above its client area.
QRect TitleBar(const QWidget* owner) {
    const QRect frame = owner->frameGeometry();
    return {frame.left(), frame.top(), frame.width(), owner->geometry().top() - frame.top()};
}

// The frame moved into the area as far as it fits, the top-left corner first.
QRect Clamped(QRect frame, const QRect& area) {
    frame.moveLeft(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())));
    frame.moveTop(std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    return frame;
}

bool Fits(const QRect& frame, const QRect& area, const QRect& title) {
    return area.contains(frame) && !frame.intersects(title);
}

// The frame beside the owner's frame on that side, moved along that side into the area.
QRect BesideOn(Side side, const QSize& size, const QRect& owner, const QRect& area) {
    QRect frame(owner.topLeft(), size);
    switch (side) {
        case Side::Right: frame.moveLeft(owner.right() + 1 + GapToOwner); break;
        case Side::Left: frame.moveRight(owner.left() - 1 - GapToOwner); break;
        case Side::Below: frame.moveTop(owner.bottom() + 1 + GapToOwner); break;
        case Side::Above: frame.moveBottom(owner.top() - 1 - GapToOwner); break;
    }
    const bool across = side == Side::Right || side == Side::Left;
    const QRect along = Clamped(frame, area);
    if (across) {
        frame.moveTop(along.top());
    } else {
        frame.moveLeft(along.left());
    }
    return frame;
}

// Below the owner's title bar, at the edge of the area on the side with more room, so that it
// covers as little of the owner as it can.
QRect BelowTitle(const QSize& size, const QRect& owner, const QRect& title, const QRect& area) {
    QRect frame(QPoint(0, title.bottom() + 1), size);
    if (area.right() - owner.right() >= owner.left() - area.left()) {
        frame.moveRight(area.right());
    } else {
        frame.moveLeft(area.left());
    }
    frame = Clamped(frame, area);
    if (frame.intersects(title)) frame.moveTop(title.bottom() + 1);
    return frame;
}

// Qt places a window by the corner of the frame it knows of.
void MoveFrame(QWidget* window, const QRect& frame) {
    window->move(frame.topLeft() + QPoint(RoundingOfTheFrame.left(), RoundingOfTheFrame.top()));
}

}  // namespace

void PlaceBesideOwner(QWidget* window, const QWidget* owner, std::initializer_list<Side> sides) {
    if (window == nullptr || owner == nullptr) return;
    const QMargins margins = FrameOf(window, owner);
    const QRect area = AvailableArea(owner);
    const QRect ownerFrame = owner->frameGeometry();
    const QRect title = TitleBar(owner);
    // As large as fits beside the title bar's band; a larger window scrolls its contents.
    const QSize room = area.size().shrunkBy(margins);
    window->resize(window->size().boundedTo(room));
    const QSize size = window->size().grownBy(margins);
    for (Side side : sides) {
        const QRect frame = BesideOn(side, size, ownerFrame, area);
        if (Fits(frame, area, title)) {
            MoveFrame(window, frame);
            return;
        }
    }
    QRect frame = BelowTitle(size, ownerFrame, title, area);
    if (frame.bottom() > area.bottom()) {
        window->resize(window->width(), window->height() - (frame.bottom() - area.bottom()));
    }
    MoveFrame(window, frame);
}

void PlaceOverOwner(QWidget* dialog) {
    const QWidget* owner =
        dialog->parentWidget() != nullptr ? dialog->parentWidget()->window() : nullptr;
    const QMargins margins = FrameOf(dialog, owner);
    const QRect area = AvailableArea(owner);
    const QSize size = dialog->size().grownBy(margins);
    if (owner == nullptr) {
        QRect frame(QPoint(), size);
        frame.moveCenter(area.center());
        MoveFrame(dialog, Clamped(frame, area));
        return;
    }
    const QRect ownerFrame = owner->frameGeometry();
    const QRect title = TitleBar(owner);
    QRect over(QPoint(), size);
    over.moveCenter(ownerFrame.center());
    std::vector<QRect> tried = {Clamped(over, area)};
    for (Side side : {Side::Right, Side::Left, Side::Below, Side::Above}) {
        tried.push_back(BesideOn(side, size, ownerFrame, area));
    }
    for (const QRect& frame : tried) {
        if (Fits(frame, area, title)) {
            MoveFrame(dialog, frame);
            return;
        }
    }
    MoveFrame(dialog, Clamped(BelowTitle(size, ownerFrame, title, area), area));
}
