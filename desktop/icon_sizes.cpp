// Writes the program icon for the hicolor icon theme at every size a desktop asks for. The
// sizes come from the 32 x 32 picture by repeating or dropping whole pixels (16 x 16 takes
// every other one), never by blending them, so each size keeps the picture's own colours.
// With no picture it draws a plain keypad in the sixteen standard colours.
//
//   icon_sizes OUTPUT_DIR ICON_NAME [PICTURE]
//
// writes OUTPUT_DIR/<N>x<N>/apps/ICON_NAME.png for N = 16, 32, 48, 64 and 128.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

namespace {

constexpr int Sizes[] = {16, 32, 48, 64, 128};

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
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: icon_sizes OUTPUT_DIR ICON_NAME [PICTURE]\n");
        return 2;
    }
    const QString outputDir = QString::fromLocal8Bit(argv[1]);
    const QString iconName = QString::fromLocal8Bit(argv[2]);
    QImage picture = argc == 4 ? QImage(QString::fromLocal8Bit(argv[3])) : PlaceholderPicture();
    if (picture.isNull()) {
        std::fprintf(stderr, "icon_sizes: cannot read the picture %s\n", argv[3]);
        return 1;
    }
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int size : Sizes) {
        const QString dir = QString("%1/%2x%2/apps").arg(outputDir).arg(size);
        const QString file = dir + "/" + iconName + ".png";
        const QImage scaled =
            picture.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (!QDir().mkpath(dir) || !scaled.save(file)) {
            std::fprintf(stderr, "icon_sizes: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
