#pragma once
// Positions that assistive tools read in the screen's own pixels (the layer's own side; Qt).
// Qt's interfaces give their rectangles in its device-independent pixels, and the AT-SPI
// bridge of the Qt in use hands them on as they are, so at a scale factor of 2 a magnifier
// or a reader's mouse review points at half the place. Every interface of the layer answers
// in screen pixels instead: its own by converting, Qt's through a wrapper
// (qt_interfaces_on_screen.h).

#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPoint>
#include <QRect>

class QWidget;

// A rectangle or a point on the screen, given in Qt's device-independent pixels, in the
// screen pixels of the screen the widget is on; and back.
QRect ToScreenPixels(const QRect& rect, const QWidget* widget);
QPoint FromScreenPixels(const QPoint& point, const QWidget* widget);

// The interface of the child widget of parent that a click at the point, in screen pixels,
// reaches: the topmost there, never one that lets clicks through (a frame drawn around a
// group of controls). Nullptr where there is none.
QAccessibleInterface* ControlAt(const QWidget* parent, QPoint point);

// A widget's interface of the layer's own whose rectangle is in screen pixels, and whose
// child at a point, given in screen pixels, is the control there.
class ScreenPixelsWidgetAccessible : public QAccessibleWidget {
  public:
    using QAccessibleWidget::QAccessibleWidget;
    QRect rect() const override { return ToScreenPixels(QAccessibleWidget::rect(), widget()); }
    QAccessibleInterface* childAt(int x, int y) const override {
        return ControlAt(widget(), QPoint(x, y));
    }
};
