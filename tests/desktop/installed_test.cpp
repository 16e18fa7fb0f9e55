// The program as installed into a prefix (named by ABACORD_INSTALLED_PREFIX): it finds its
// help there, its desktop file name is that of the installed entry and icon, and the icon
// has every size on a transparent ground: 16 and 32 pixels in the colours of the 32 x 32
// picture (no blending), the larger ones rendered smoothly from the scalable icon, which is
// installed too.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/help_location.h"
#include "shell/geodex_app.h"

namespace {

class InstalledTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* named = std::getenv("ABACORD_INSTALLED_PREFIX");
        ASSERT_NE(named, nullptr) << "ABACORD_INSTALLED_PREFIX names no installed prefix";
        prefix = named;
    }

    std::string IconPath(int size) const {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        return prefix + "/share/icons/hicolor/" + folder + "/apps/" + ABACORD_APP_ID + ".png";
    }

    std::string prefix;
};

QSet<QRgb> ColoursOf(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    }
    return colours;
}

// The alpha of the four corner pixels, where the icon's ground shows.
std::vector<int> CornerAlphas(const QImage& image) {
    const int right = image.width() - 1, bottom = image.height() - 1;
    return {qAlpha(image.pixel(0, 0)), qAlpha(image.pixel(right, 0)),
            qAlpha(image.pixel(0, bottom)), qAlpha(image.pixel(right, bottom))};
}

TEST_F(InstalledTest, ProgramFindsItsHelpInTheSharedDataFolder) {
    EXPECT_EQ(LocateHelpFile(prefix + "/bin", "abacord", "ABACORD.HLP"),
              prefix + "/share/abacord/ABACORD.HLP");
}

TEST_F(InstalledTest, DesktopFileNameNamesTheInstalledEntry) {
    TGeodexApp app("Calc", 0, nullptr);
    const std::string id = QGuiApplication::desktopFileName().toStdString();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(std::filesystem::exists(prefix + "/share/applications/" + id + ".desktop")) << id;
    EXPECT_TRUE(std::filesystem::exists(prefix + "/share/metainfo/" + id + ".metainfo.xml")) << id;
}

const int PixelArtSizes[] = {16, 32};
const int RenderedSizes[] = {48, 64, 128, 256};

TEST_F(InstalledTest, SmallIconsAreInThePicturesColours) {
    const QImage picture(QString::fromStdString(IconPath(32)));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const QSet<QRgb> pictureColours = ColoursOf(picture);
    for (int size : PixelArtSizes) {
        SCOPED_TRACE(size);
        const QImage icon(QString::fromStdString(IconPath(size)));
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(pictureColours.contains(ColoursOf(icon)));
    }
}

// Each large size is the scalable icon rendered smoothly: its edges blend, and where the
// 32 x 32 picture has a whole pixel of a colour, the large icon has that colour too.
TEST_F(InstalledTest, LargeIconsAreRenderedFromTheScalableIcon) {
    const std::string scalable =
        prefix + "/share/icons/hicolor/scalable/apps/" + ABACORD_APP_ID + ".svg";
    QSvgRenderer outline(QString::fromStdString(scalable));
    ASSERT_TRUE(outline.isValid()) << scalable;
    const QImage picture =
        QImage(QString::fromStdString(IconPath(32))).convertToFormat(QImage::Format_ARGB32);
    const QSet<QRgb> pictureColours = ColoursOf(picture);
    for (int size : RenderedSizes) {
        SCOPED_TRACE(size);
        const QImage icon =
            QImage(QString::fromStdString(IconPath(size))).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(icon.size(), QSize(size, size));
        QImage rendered(size, size, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter painter(&rendered);
        painter.setRenderHint(QPainter::Antialiasing);
        outline.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        EXPECT_EQ(icon, rendered.convertToFormat(QImage::Format_ARGB32));
        EXPECT_FALSE(pictureColours.contains(ColoursOf(icon))) << "no blended pixel";
        // The middle of a few of the picture's pixels: the display, the ENTER key, a key, the case.
        for (const QPoint at : {QPoint(8, 4), QPoint(8, 20), QPoint(13, 13), QPoint(5, 10)}) {
            const int scale = size / 32;
            const QPoint middle = at * size / 32 + QPoint(scale / 2, scale / 2);
            EXPECT_EQ(icon.pixel(middle), picture.pixel(at)) << at.x() << "," << at.y();
        }
    }
}

TEST_F(InstalledTest, IconGroundIsTransparentAtEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(QString::fromStdString(IconPath(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(CornerAlphas(icon), std::vector<int>(4, 0));
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the calculator itself";
    }
}

}  // namespace
