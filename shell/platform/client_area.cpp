// The client area of a dialog window: its canvas, paint requests and mouse messages.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#ifdef ABACORD_BENCH_EXIT_AFTER_FIRST_PAINT
#include <QGuiApplication>
#include <cstdlib>
#endif

#include "shell/platform/frames.h"
#include "shell/platform/window_objects.h"

namespace {

// Paint requests reach the dialog object from the event loop, outside Qt's own painting,
// so that what they start (a modal box after the first paint) runs in a plain nested loop.
const QEvent::Type DeliverPaintEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

#ifdef ABACORD_BENCH_EXIT_AFTER_FIRST_PAINT
// The start-up benchmark's build ends once the first paint request's drawing is on the
// screen, before anything that request goes on to open (the About box).
bool DeliveringFirstPaint = false;

void EndOnceFirstPaintShown() {
    if (!DeliveringFirstPaint) return;
    QGuiApplication::sync();  // the X server has drawn all that was sent
    std::_Exit(0);
}
#endif

}  // namespace

ClientArea::ClientArea(DialogWindow* owner, QWidget* parent)
    : QWidget(parent), owner_(owner), background_(palette().color(QPalette::Window)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ClientArea::Canvas() {
    if (canvas_.size() != size()) {
        canvas_ = QImage(size(), QImage::Format_RGB32);
        canvas_.fill(background_);
        canvasValid_ = false;
    }
    return canvas_;
}

void ClientArea::Erase(const QColor& colour) {
    Canvas().fill(colour);
}

void ClientArea::SetBackground(const QColor& colour) {
    background_ = colour;
}

void ClientArea::Invalidate() {
    canvasValid_ = false;
    update();
}

void ClientArea::FlushCanvas(const QRect& area) {
#ifdef ABACORD_BENCH_EXIT_AFTER_FIRST_PAINT
    if (DeliveringFirstPaint) repaint(area);
    EndOnceFirstPaintShown();
#endif
    if (owner_->modal || !HoldUpdateForFrame(this, area)) update(area);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), Canvas(), event->rect());
    if (!canvasValid_ && !paintPosted_) {
        paintPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(DeliverPaintEvent));
    }
}

bool ClientArea::event(QEvent* event) {
    if (event->type() == DeliverPaintEvent) {
        paintPosted_ = false;
        DeliverPaint();
        return true;
    }
    return QWidget::event(event);
}

void ClientArea::DeliverPaint() {
    canvasValid_ = true;
    TMessage msg;
    msg.Message = WM_PAINT;
#ifdef ABACORD_BENCH_EXIT_AFTER_FIRST_PAINT
    DeliveringFirstPaint = true;
#endif
    if (!owner_->SendWindowMessage(msg)) {
        Erase(background_);
        FlushCanvas(rect());
    }
#ifdef ABACORD_BENCH_EXIT_AFTER_FIRST_PAINT
    EndOnceFirstPaintShown();
#endif
}

void ClientArea::SendMouse(uint16_t message, QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Like the old window, the area hears the pointer only while it is over the area itself,
    // not over a control or outside: no capture is taken.
    if (!rect().contains(at) || childAt(at) != nullptr) return;
    TMessage msg;
    msg.Message = message;
    msg.LP.Lo = static_cast<int16_t>(at.x());
    msg.LP.Hi = static_cast<int16_t>(at.y());
    msg.LParam = (static_cast<int32_t>(msg.LP.Hi) << 16) | (msg.LP.Lo & 0xffff);
    owner_->SendWindowMessage(msg);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, event);
}

void ClientArea::mouseMoveEvent(QMouseEvent* event) {
    SendMouse(WM_MOUSEMOVE, event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, event);
}
