// The keypad on a screen with more device pixels than client pixels (CTest starts this
// program at several QT_SCALE_FACTORs): the pictures are their outlines rendered smoothly at
// that scale, and a click lands where a picture is drawn, to the device pixel.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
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

// The picture's outline, rendered antialiased at a device size.
QImage Outline(const QString& name, QSize size) {
    QSvgRenderer renderer(QString(":/pictures/%1.svg").arg(name));
    EXPECT_TRUE(renderer.isValid()) << qPrintable(name);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// How many of an image's pixels have none of the given colours.
int OtherColoured(const QImage& image, std::initializer_list<QRgb> colours) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xff000000;
            if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) ++count;
        }
    }
    return count;
}

const QRgb Black = qRgb(0, 0, 0), DarkGrey = qRgb(128, 128, 128), LightGrey = qRgb(192, 192, 192),
           White = qRgb(255, 255, 255), Blue = qRgb(0, 0, 255);

TEST_F(ScaleTest, PicturesAreDrawnFromTheirOutlines) {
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
        EXPECT_EQ(drawn, Outline(key.name, device.size()));
        EXPECT_GT(OtherColoured(drawn, {Black, DarkGrey, LightGrey, White}), 0)
            << "no antialiased pixel";
        // The frame's corners, the raised white edge and the face, where they are whole
        // device pixels at every scale.
        EXPECT_EQ(drawn.pixel(0, 0), Black);
        EXPECT_EQ(drawn.pixel(drawn.width() - 1, drawn.height() - 1), Black);
        EXPECT_EQ(drawn.pixel(DeviceEdge(2, ratio) - 1, drawn.height() / 2), White);
        EXPECT_EQ(drawn.pixel(drawn.width() - DeviceEdge(2, ratio), drawn.height() / 2), DarkGrey);
        EXPECT_EQ(drawn.pixel(DeviceEdge(4, ratio), DeviceEdge(4, ratio)), LightGrey);
    }
}

TEST_F(ScaleTest, LegendStripsAreDrawnFromTheirOutlinesInTheirColours) {
    Paint();
    const QImage& canvas = Client()->Canvas();
    for (const auto& [name, y] : {std::pair{"upline", 146}, std::pair{"dnline", 188}}) {
        SCOPED_TRACE(name);
        const QRect device =
            DeviceRect(RECT{0, static_cast<int16_t>(y), 280, static_cast<int16_t>(y + 15)});
        const QImage drawn = canvas.copy(device);
        const QImage design = QImage(QString(":/pictures/%1.bmp").arg(name)).copy(0, 0, 280, 15);
        EXPECT_NE(drawn, Enlarged(design, device.size()));
        EXPECT_GT(OtherColoured(drawn, {Blue, White}), 0) << "no antialiased pixel";
        // White letters on blue, and the shades between them only, left of the Preferences
        // button that overlaps the upper strip.
        for (int row = 0; row < drawn.height(); ++row) {
            for (int column = 0; column < DeviceEdge(90, ratio); ++column) {
                const QRgb pixel = drawn.pixel(column, row);
                ASSERT_TRUE(qRed(pixel) == qGreen(pixel) && qBlue(pixel) == 255)
                    << "a pixel of another colour at " << column << "," << row;
            }
        }
    }
}

// The long stroke of the square root: every row that crosses it blends into the grey face
// on both sides, and its dark core keeps one width all the way down.
TEST_F(ScaleTest, TheSquareRootsDiagonalIsSmooth) {
    Paint();
    const QImage drawn = Client()->Canvas().copy(DeviceRect(keypad->SqrR));
    // The stroke runs from about (15.6, 7) down to (10.5, 17.3) in the design's pixels.
    std::vector<int> coreWidths;
    for (int row = DeviceEdge(9, ratio); row < DeviceEdge(15, ratio); ++row) {
        SCOPED_TRACE(row);
        int shades = 0, core = 0;
        for (int column = DeviceEdge(10, ratio); column < DeviceEdge(18, ratio); ++column) {
            const QRgb pixel = drawn.pixel(column, row);
            if (pixel != Black && pixel != LightGrey) ++shades;
            if (qGray(pixel) < 96) ++core;
        }
        EXPECT_GE(shades, ratio == 2 ? 2 : 1) << "a row of the design's colours only";
        coreWidths.push_back(core);
    }
    const auto [thinnest, thickest] = std::minmax_element(coreWidths.begin(), coreWidths.end());
    EXPECT_GE(*thinnest, 1);
    EXPECT_LE(*thickest - *thinnest, 1) << "the stroke's width varies";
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
