// The client area of a dialog window: its canvas, paint requests and mouse messages.

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>
#include <utility>

#include "platform/device_pixels.h"
#include "platform/frames.h"
#include "platform/window_objects.h"

namespace {

// Paint requests reach the dialog object from the event loop, outside Qt's own painting. The
// first is asked for as the area is shown, so that it comes before the window system's first
// exposure and the window's first frame carries the canvas.
const QEvent::Type DeliverPaintEvent = static_cast<QEvent::Type>(QEvent::registerEventType());
// Posted by a paint of the canvas: it runs once that paint has been flushed to the screen.
const QEvent::Type OnScreenEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

ClientArea::ClientArea(DialogWindow* owner, QWidget* parent)
    : QWidget(parent), owner_(owner), background_(palette().color(QPalette::Window)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ClientArea::Canvas() {
    // One canvas pixel to each device pixel of the screen the area is on.
    const double ratio = devicePixelRatioF();
    const QSize device(DeviceEdge(width(), ratio), DeviceEdge(height(), ratio));
    if (canvas_.size() != device || canvas_.devicePixelRatio() != ratio) {
        canvas_ = QImage(device, QImage::Format_RGB32);
        canvas_.setDevicePixelRatio(ratio);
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

void ClientArea::WhenOnScreen(std::function<void()> then) {
    whenOnScreen_.push_back(std::move(then));
    update();
}

void ClientArea::FlushCanvas(const QRect& area) {
    // At a ratio with a fraction, the device pixels drawn for an area may reach into the next
    // client pixel.
    const QRect reach = area.adjusted(0, 0, 1, 1) & rect();
    // A window's first paint goes to the screen at once: the frame limit is for what follows.
    if (deliveringFirstPaint_) {
        update(reach);
        PresentNow(window());
        return;
    }
    if (owner_->modal || !HoldUpdateForFrame(this, reach)) update(reach);
}

void ClientArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The controls that paint themselves opaque are cut out of the area to paint. Through a
    // clip of many rectangles Qt's raster engine blends the canvas line by line, on a pool of
    // threads that it starts at the first paint; one rectangle at a time it copies the pixels.
    for (const QRect& area : event->region()) {
        painter.setClipRect(area);
        painter.drawImage(QPointF(0, 0), Canvas());
    }
    AskForPaint();
    if (canvasValid_ && !whenOnScreen_.empty() && !onScreenPosted_) {
        onScreenPosted_ = true;
        QCoreApplication::postEvent(this, new QEvent(OnScreenEvent));
    }
}

bool ClientArea::event(QEvent* event) {
    if (event->type() == QEvent::Show) AskForPaint();
    if (event->type() == DeliverPaintEvent) {
        paintPosted_ = false;
        DeliverPaint();
        return true;
    }
    if (event->type() == OnScreenEvent) {
        onScreenPosted_ = false;
        for (const std::function<void()>& then : std::exchange(whenOnScreen_, {})) then();
        return true;
    }
    return QWidget::event(event);
}

void ClientArea::AskForPaint() {
    if (canvasValid_ || paintPosted_) return;
    paintPosted_ = true;
    QCoreApplication::postEvent(this, new QEvent(DeliverPaintEvent));
}

void ClientArea::DeliverPaint() {
    Canvas();  // made at the area's size first: a canvas made afresh counts as not drawn
    canvasValid_ = true;
    TMessage msg;
    msg.Message = WM_PAINT;
    deliveringFirstPaint_ = !painted_;
    painted_ = true;
    if (!owner_->SendWindowMessage(msg)) {
        Erase(background_);
        FlushCanvas(rect());
    }
    deliveringFirstPaint_ = false;
}

// Where the pointer is, to a fraction of a client pixel. Qt rounds the position it hands a
// child widget to whole client pixels; the position in the window keeps the fraction. An event
// sent to the area itself (not routed from its window) has only its own position.
QPointF ClientArea::PointerPosition(const QMouseEvent* event) const {
    const QPointF inWindow = event->scenePosition() - mapTo(window(), QPointF(0, 0));
    const QPointF rounding = inWindow - event->position();
    if (std::abs(rounding.x()) <= 0.5 && std::abs(rounding.y()) <= 0.5) return inWindow;
    return event->position();
}

void ClientArea::SendMouse(uint16_t message, QMouseEvent* event) {
    // The client pixel over whose device pixels the pointer is, not the nearest client pixel:
    // at a ratio of 2 the right half of a picture's last client pixel is still on the picture.
    const QPointF position = PointerPosition(event);
    const double ratio = devicePixelRatioF();
    const QPoint at(ClientPixelAt(position.x(), ratio), ClientPixelAt(position.y(), ratio));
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
