// The keypad on a screen with more device pixels than client pixels (CTest starts this
// program at several QT_SCALE_FACTORs): the pictures come from the drawing made for that
// scale, and a click lands where a picture is drawn, to the device pixel.

#include <QImage>
#include <cmath>

#include "platform/device_pixels.h"
#include "tests/shell/picture_fixture.h"

namespace {

struct KeyPicture {
    const char* name;
    RECT TAbacordWindow::*rect;
};

const KeyPicture Keys[] = {
    {"sqrup", &TAbacordWindow::SqrR},     {"entup", &TAbacordWindow::EntR},
    {"rolldnup", &TAbacordWindow::RollR}, {"sigpup", &TAbacordWindow::SigR},
    {"sigmup", &TAbacordWindow::SigmR},
};

class ScaleTest : public PictureTest {
  protected:
    void SetUp() override {
        PictureTest::SetUp();
        ratio = Client()->devicePixelRatioF();
        ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble())
            << "started at another scale than CTest asked for";
        ASSERT_GT(ratio, 1);
    }

    // The device pixels a client rectangle's picture covers.
    QRect DeviceRect(const RECT& r) const {
        const int left = DeviceEdge(r.left, ratio), top = DeviceEdge(r.top, ratio);
        return QRect(left, top, DeviceEdge(r.right, ratio) - left,
                     DeviceEdge(r.bottom, ratio) - top);
    }

    double ratio = 1;
};

// Each design pixel repeated: what a picture made only at the design size looks like here.
QImage Enlarged(const QImage& design, QSize size) {
    return design.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(ScaleTest, PicturesAreDrawnFromTheDrawingForTheScale) {
    Paint();
    const QImage& canvas = Client()->Canvas();
    ASSERT_EQ(canvas.size(),
              QSize(DeviceEdge(Client()->width(), ratio), DeviceEdge(Client()->height(), ratio)));
    for (const KeyPicture& key : Keys) {
        SCOPED_TRACE(key.name);
        const QRect device = DeviceRect(keypad->*key.rect);
        const QImage drawn = canvas.copy(device);
        const QImage design(QString(":/pictures/%1.bmp").arg(key.name));
        EXPECT_NE(drawn, Enlarged(design, device.size())) << "the design-size picture, enlarged";
        // The drawing at the scale rounded up, brought down to this one where they differ.
        const QImage made =
            QImage(QString(":/pictures/%1@%2x.bmp").arg(key.name).arg(std::ceil(ratio)))
                .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(drawn, made.size() == device.size()
                             ? made
                             : made.scaled(device.size(), Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation));
    }
}

TEST_F(ScaleTest, LegendStripsAreDrawnFromTheDrawingForTheScale) {
    Paint();
    const QImage& canvas = Client()->Canvas();
    for (const auto& [name, y] : {std::pair{"upline", 146}, std::pair{"dnline", 188}}) {
        SCOPED_TRACE(name);
        const QRect device =
            DeviceRect(RECT{0, static_cast<int16_t>(y), 280, static_cast<int16_t>(y + 15)});
        const QImage drawn = canvas.copy(device);
        const QImage design = QImage(QString(":/pictures/%1.bmp").arg(name)).copy(0, 0, 280, 15);
        EXPECT_NE(drawn, Enlarged(design, device.size()));
    }
}

// The device pixels on each edge of a picture and those just beside it, pressed one by one:
// the picture's frame is drawn on the first and the press takes, the dialog shows on the
// second and the press misses.
TEST_F(ScaleTest, APressOnAnyDevicePixelOfAPictureIsOnItsKey) {
    Paint();
    const QImage& canvas = Client()->Canvas();
    const QRgb frame = qRgb(0, 0, 0), dialog = qRgb(0, 0, 255);
    for (const KeyPicture& key : Keys) {
        const QRect device = DeviceRect(keypad->*key.rect);
        const QPoint middle = device.center();
        const struct {
            const char* where;
            QPoint at;
            bool onKey;
        } probes[] = {
            {"left column", {device.left(), middle.y()}, true},
            {"beside the left", {device.left() - 1, middle.y()}, false},
            {"right column", {device.right(), middle.y()}, true},
            {"beside the right", {device.right() + 1, middle.y()}, false},
            {"top row", {middle.x(), device.top()}, true},
            {"above the top", {middle.x(), device.top() - 1}, false},
            {"bottom row", {middle.x(), device.bottom()}, true},
            {"below the bottom", {middle.x(), device.bottom() + 1}, false},
        };
        for (const auto& probe : probes) {
            SCOPED_TRACE(std::string(key.name) + ", " + probe.where);
            EXPECT_EQ(canvas.pixel(probe.at), probe.onKey ? frame : dialog);
            keypad->NotActive = 1;
            PressBetween(QPointF(probe.at) / ratio);
            EXPECT_EQ(keypad->NotActive, probe.onKey ? 0 : 1);
        }
    }
}

}  // namespace
