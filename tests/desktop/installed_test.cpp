// The program as installed into a prefix (named by ABACORD_INSTALLED_PREFIX): it finds its
// help there, its desktop file name is that of the installed entry and icon, and the icon
// has every size, each in the colours of the 32 x 32 picture (no blending) on a transparent
// ground.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QSet>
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

TEST_F(InstalledTest, IconHasEverySizeInThePicturesColours) {
    const QImage picture(QString::fromStdString(IconPath(32)));
    ASSERT_EQ(picture.size(), QSize(32, 32));
    const QSet<QRgb> pictureColours = ColoursOf(picture);
    for (int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage icon(QString::fromStdString(IconPath(size)));
        EXPECT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(pictureColours.contains(ColoursOf(icon)));
    }
}

TEST_F(InstalledTest, IconGroundIsTransparentAtEverySize) {
    for (int size : {16, 32, 48, 64, 128}) {
        SCOPED_TRACE(size);
        const QImage icon(QString::fromStdString(IconPath(size)));
        ASSERT_FALSE(icon.isNull());
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(CornerAlphas(icon), std::vector<int>(4, 0));
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << "the calculator itself";
    }
}

}  // namespace
