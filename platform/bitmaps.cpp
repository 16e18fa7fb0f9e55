// Pictures loaded by name from the program's resources (resources/pictures.qrc): NAME.bmp,
// shown pixel for pixel where a logical pixel is one device pixel, and NAME.svg, the outline
// of the same picture, rendered smoothly at every other scale.

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/gdi_objects.h"
#include "platform/resource_handles.h"

namespace {

// Loaded once per name and kept for the whole run, so a handle stays valid for any window.
std::map<std::string, std::unique_ptr<HBITMAP__>>& LoadedBitmaps() {
    static std::map<std::string, std::unique_ptr<HBITMAP__>> bitmaps;
    return bitmaps;
}

}  // namespace

// The pictures live in a static library, whose resource registration the linker would drop
// unless something refers to it.
static void RegisterPicturesOnce() {
    static bool registered = false;
    if (registered) return;
    Q_INIT_RESOURCE(pictures);
    registered = true;
}

HBITMAP LoadBitmap(const char* name) {
    RegisterPicturesOnce();
    if (name == nullptr) return nullptr;
    const std::string key = QString::fromUtf8(name).toLower().toStdString();
    auto& bitmaps = LoadedBitmaps();
    if (auto found = bitmaps.find(key); found != bitmaps.end()) return found->second.get();

    const QString file = QString(":/pictures/%1.bmp").arg(QString::fromStdString(key));
    const QImage design(file);
    if (design.isNull()) return nullptr;
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->size = design.size();
    bitmap->file = file;
    bitmap->design = design;
    return bitmaps.emplace(key, std::move(bitmap)).first->second.get();
}

namespace {

// The outline rendered at a device size, antialiased; a null image where there is none.
QImage RenderedOutline(const QString& bitmapFile, QSize device) {
    QString outlineFile = bitmapFile;
    outlineFile.replace(outlineFile.size() - 4, 4, ".svg");
    if (!QFile::exists(outlineFile)) return {};
    QSvgRenderer renderer(outlineFile);
    if (!renderer.isValid()) return {};
    QImage drawing(device, QImage::Format_RGB32);
    drawing.fill(Qt::black);
    QPainter painter(&drawing);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), device));
    return drawing;
}

}  // namespace

const QImage& PictureAtRatio(HBITMAP bitmap, double ratio) {
    if (bitmap->readyRatio == ratio) return bitmap->ready;
    const QSize device(static_cast<int>(std::lround(bitmap->size.width() * ratio)),
                       static_cast<int>(std::lround(bitmap->size.height() * ratio)));
    QImage drawing;
    if (device != bitmap->size) drawing = RenderedOutline(bitmap->file, device);
    if (drawing.isNull()) {
        drawing = bitmap->design.convertToFormat(QImage::Format_RGB32);
        if (drawing.size() != device) {
            drawing = drawing.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    drawing.setDevicePixelRatio(1);  // its pixels are counted as they are
    bitmap->ready = drawing;
    bitmap->readyRatio = ratio;
    return bitmap->ready;
}

bool IsLoadedBitmap(const void* object) {
    if (object == nullptr) return false;
    for (const auto& [name, bitmap] : LoadedBitmaps()) {
        if (bitmap.get() == object) return true;
    }
    return false;
}
