// Pictures loaded by name from the program's resources (resources/pictures.qrc).

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "shell/platform/gdi_objects.h"
#include "shell/platform/services.h"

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

    QImage image(QString(":/pictures/%1.bmp").arg(QString::fromStdString(key)));
    if (image.isNull()) return nullptr;
    auto bitmap = std::make_unique<HBITMAP__>();
    bitmap->image = image.convertToFormat(QImage::Format_RGB32);
    return bitmaps.emplace(key, std::move(bitmap)).first->second.get();
}

bool IsLoadedBitmap(const void* object) {
    if (object == nullptr) return false;
    for (const auto& [name, bitmap] : LoadedBitmaps()) {
        if (bitmap.get() == object) return true;
    }
    return false;
}
