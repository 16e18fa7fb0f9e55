// Writes the program icon for the hicolor icon theme at every size a desktop asks for. The
// small sizes are pixel art: 32 x 32 is the picture itself, 16 x 16 the picture drawn for
// that size (or, with none, every other pixel of the 32), so both keep the picture's own
// colours. The large sizes are the picture's
// outline (an SVG file of the same design) rendered smoothly; with no outline they repeat
// the picture's pixels. With no picture it draws a plain keypad in the sixteen standard
// colours.
//
//   icon_sizes OUTPUT_DIR ICON_NAME [PICTURE [OUTLINE [SMALL_PICTURE]]]
//
// writes OUTPUT_DIR/<N>x<N>/apps/ICON_NAME.png for N = 16, 32, 48, 64, 128 and 256.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};
// The largest size still drawn as pixel art.
constexpr int LargestPixelArt = 32;

QImage RenderedOutline(QSvgRenderer& outline, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    outline.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void Fill(QImage& image, int x, int y, int w, int h, QRgb colour) {
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) image.setPixel(column, row, colour);
    }
}

QImage PlaceholderPicture() {
    const QRgb black = qRgb(0, 0, 0), grey = qRgb(192, 192, 192), white = qRgb(255, 255, 255),
               blue = qRgb(0, 0, 255), navy = qRgb(0, 0, 128), red = qRgb(255, 0, 0);
    QImage picture(32, 32, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    Fill(picture, 3, 1, 26, 30, black);
    Fill(picture, 4, 2, 24, 28, blue);
    Fill(picture, 6, 4, 20, 6, grey);
    Fill(picture, 7, 5, 18, 4, white);
    Fill(picture, 20, 6, 4, 2, black);  // the number shown
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QRgb key = column == 3 ? red : (row == 0 ? navy : grey);
            Fill(picture, 6 + column * 5, 12 + row * 4, 4, 3, key);
        }
    }
    return picture;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 6) {
        std::fprintf(
            stderr, "usage: icon_sizes OUTPUT_DIR ICON_NAME [PICTURE [OUTLINE [SMALL_PICTURE]]]\n");
        return 2;
    }
    // Rendering text-free SVG needs no window system.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    QImage picture = argc >= 4 ? QImage(QString::fromLocal8Bit(argv[3])) : PlaceholderPicture();
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_sizes: cannot read the picture %s\n", argv[3]);
        return 1;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    QSvgRenderer outline;
    if (argc >= 5 && !outline.load(QString::fromLocal8Bit(argv[4]))) {
        std::fprintf(stderr, "icon_sizes: cannot read the outline %s\n", argv[4]);
        return 1;
    }
    QImage small;
    if (argc == 6) {
        small = QImage(QString::fromLocal8Bit(argv[5])).convertToFormat(QImage::Format_ARGB32);
        if (small.isNull()) {
            std::fprintf(stderr, "icon_sizes: cannot read the picture %s\n", argv[5]);
            return 1;
        }
    }
    for (int size : Sizes) {
        const QString dir = QString("%1/%2x%2/apps").arg(outputDir).arg(size);
        const QString file = dir + "/" + iconName + ".png";
        QImage scaled;
        if (size == small.width() && size == small.height()) {
            scaled = small;
        } else if (size > LargestPixelArt && outline.isValid()) {
            scaled = RenderedOutline(outline, size);
        } else {
            scaled = picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        if (!QDir().mkpath(dir) || !scaled.save(file)) {
            std::fprintf(stderr, "icon_sizes: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
