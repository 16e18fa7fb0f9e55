// Painting the keypad: where the pictures go at each window size, the colours of the dialog
// and its controls, the first paint's About box, and the flash of a picture key's code.

#include <QTest>

#include "core/terms/keys.h"
#include "platform/gdi.h"
#include "platform/resource_handles.h"
#include "tests/shell/picture_fixture.h"
#include "tests/support/wait_until.h"

namespace {

using PaintTest = PictureTest;

struct PictureCase {
    const char* name;
    int width, height;
};

void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class Pictures : public ::testing::TestWithParam<PictureCase> {};

// The size matters beyond the looks: the paint code scales from the picture's size, and the texts
// in drawn name it after "of".
TEST_P(Pictures, AreLoadedAtTheirSize) {
    HBITMAP bitmap = LoadBitmap(GetParam().name);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->size, QSize(GetParam().width, GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(
    All, Pictures,
    ::testing::Values(PictureCase{"upline", 288, 15}, PictureCase{"dnline", 288, 15},
                      PictureCase{"sqrup", 36, 24}, PictureCase{"sqrdn", 36, 24},
                      PictureCase{"entup", 36, 102}, PictureCase{"entdn", 36, 102},
                      PictureCase{"rolldnup", 36, 24}, PictureCase{"rolldndn", 36, 24},
                      PictureCase{"sigpup", 48, 30}, PictureCase{"sigpdn", 48, 30},
                      PictureCase{"sigmup", 48, 30}, PictureCase{"sigmdn", 48, 30}));

struct SizeCase {
    int width, height;
    std::vector<std::string> drawn;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

// The order is the order of painting. Both strips are 288 wide as loaded, but 280 of that is
// drawn, which still reaches past the right edge of the 270 wide client area.
const std::vector<std::string> DesignLayout = {
    "upline 0,146 280x15 of 280x15",   "dnline 0,188 280x15 of 280x15",
    "sqrup 12,162 36x24 of 36x24",     "entup 12,276 36x102 of 36x102",
    "rolldnup 222,246 36x24 of 36x24", "sigpup 210,312 48x30 of 48x30",
    "sigmup 210,348 48x30 of 48x30",
};

class PaintAtSize : public PictureTest, public ::testing::WithParamInterface<SizeCase> {};

// The strips scale like the keys, rounded down: at 337 x 532 the upper one lies at 146 * 532 / 425
// = 182 and is 280 * 337 / 270 = 349 wide.
TEST_P(PaintAtSize, DrawsStripsAndReleasedKeysScaled) {
    SetClientSize(GetParam().width, GetParam().height);
    Paint();
    EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    ClientSizes, PaintAtSize,
    ::testing::Values(SizeCase{270, 425, DesignLayout},
                      SizeCase{270, 426, DesignLayout},  // the window as the template builds it
                      SizeCase{337,
                               532,
                               {"upline 0,182 349x18 of 280x15", "dnline 0,235 349x18 of 280x15",
                                "sqrup 14,202 44x30 of 36x24", "entup 14,345 44x127 of 36x102",
                                "rolldnup 277,307 44x30 of 36x24", "sigpup 262,390 59x37 of 48x30",
                                "sigmup 262,435 59x37 of 48x30"}}));

TEST_F(PaintTest, ScaledPicturesKeepTheirColoursOnABlueDialog) {
    SetClientSize(337, 532);
    Paint();
    const QImage& canvas = Client()->Canvas();
    const QRgb blue = qRgb(0, 0, 255);
    EXPECT_EQ(canvas.pixel(5, 5), blue);
    // The square-root key: 44 x 30 at 14,202, framed in black, nothing around it.
    EXPECT_EQ(canvas.pixel(14, 202), qRgb(0, 0, 0));
    // The last pixel of the key, 14 + 44 - 1 = 57 and 202 + 30 - 1 = 231. The three points after
    // it are one step outside and must still be the dialog's blue.
    EXPECT_EQ(canvas.pixel(57, 231), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(13, 202), blue);
    EXPECT_EQ(canvas.pixel(58, 231), blue);
    EXPECT_EQ(canvas.pixel(57, 232), blue);
    // The colours the key may contain. Smooth scaling would mix neighbouring pixels into shades in
    // between, so every pixel of the enlarged key has to match one of these exactly.
    const QRgb pictureColours[] = {qRgb(0, 0, 0), qRgb(128, 128, 128), qRgb(192, 192, 192),
                                   qRgb(255, 255, 255)};
    for (int y = 202; y < 232; ++y) {
        for (int x = 14; x < 58; ++x) {
            EXPECT_NE(
                std::find(std::begin(pictureColours), std::end(pictureColours), canvas.pixel(x, y)),
                std::end(pictureColours))
                << "a blended pixel at " << x << "," << y;
        }
    }
}

// One device pixel to a client pixel: every picture key is its design's pixels, unchanged.
TEST_F(PaintTest, AtTheDesignScaleTheKeysAreTheDesignsPixels) {
    Paint();
    const QImage& canvas = Client()->Canvas();
    // With more device pixels to a client pixel, the rectangles below would cut the wrong part out
    // of the canvas.
    ASSERT_EQ(canvas.devicePixelRatio(), 1);
    const std::pair<const char*, RECT TAbacordWindow::*> keys[] = {
        {"sqrup", &TAbacordWindow::SqrR},     {"entup", &TAbacordWindow::EntR},
        {"rolldnup", &TAbacordWindow::RollR}, {"sigpup", &TAbacordWindow::SigR},
        {"sigmup", &TAbacordWindow::SigmR},
    };
    // Each rectangle is read through a pointer to member, so the key's place comes from the window
    // itself. A rectangle of another size than the design also fails, because the two images would
    // differ in size.
    for (const auto& [name, rect] : keys) {
        SCOPED_TRACE(name);
        const RECT& r = keypad->*rect;
        // Converted to 32-bit colour so that the comparison is about the pixels and not about how
        // the file stores them.
        const QImage design =
            QImage(QString(":/pictures/%1.bmp").arg(name)).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(canvas.copy(r.left, r.top, r.right - r.left, r.bottom - r.top), design);
    }
}

// No call to Paint here: the pictures must come from the paint event alone. The list is compared
// whole, so a second paint on top of the first would fail too.
TEST_F(PaintTest, TheShownWindowIsPaintedFromTheEventLoop) {
    keypad->Show();
    ASSERT_TRUE(WaitUntilExposed(keypad->Window()->top));
    EXPECT_TRUE(WaitUntil([this] { return drawn.size() >= DesignLayout.size(); }, 5000));
    EXPECT_EQ(drawn, DesignLayout);
}

// The About box opens once what the first paint drew is on the screen.
TEST_F(PaintTest, OnlyTheFirstPaintOpensTheAboutBox) {
    // At 0 the next paint counts as the first one; it is 1 once the box has been opened, and later
    // paints leave the box alone.
    tripped = 0;
    bool aboutOpened = false;
    modals->Answer([&](QDialog* about) {
        aboutOpened = true;
        ClickControl(about, IDOK);
    });
    // SHIFT is armed before the window is shown to leave a trace: it goes out if a key code runs.
    Press({KeyCode::Shift});
    keypad->Window()->top->show();
    ASSERT_TRUE(WaitUntil([&] { return aboutOpened; }));
    EXPECT_EQ(Indicator(Indicator::Shift), " ")
        << "key 65 ran, and its closing steps cleared SHIFT";
    EXPECT_EQ(tripped, 1);
    Press({KeyCode::Shift});
    Paint();
    bool paintShown = false;
    // Waits for the moment at which the first paint opened its box. Checking SHIFT straight after
    // Paint would be too early to notice a key passed with that delay.
    WhenOnScreen(keypad->HWindow, [&] { paintShown = true; });
    ASSERT_TRUE(WaitUntil([&] { return paintShown; }));
    EXPECT_EQ(Indicator(Indicator::Shift), "SHIFT") << "no key was passed by a later paint";
}

struct FlashCase {
    int code;
    std::vector<std::string> drawn;
};

void PrintTo(const FlashCase& c, std::ostream* os) {
    *os << "key " << c.code;
}

class KeyCodeFlash : public PictureTest, public ::testing::WithParamInterface<FlashCase> {};

// Add has a push button and no picture, so its case expects nothing to be drawn.
TEST_P(KeyCodeFlash, DrawsPressedThenReleased) {
    Press({GetParam().code});
    EXPECT_EQ(drawn, GetParam().drawn);
}

INSTANTIATE_TEST_SUITE_P(
    PictureKeys, KeyCodeFlash,
    ::testing::Values(FlashCase{KeyCode::Enter,
                                {"entdn 12,276 36x102 of 36x102", "entup 12,276 36x102 of 36x102"}},
                      FlashCase{
                          KeyCode::RollDown,
                          {"rolldndn 222,246 36x24 of 36x24", "rolldnup 222,246 36x24 of 36x24"}},
                      FlashCase{KeyCode::SquareRoot,
                                {"sqrdn 12,162 36x24 of 36x24", "sqrup 12,162 36x24 of 36x24"}},
                      FlashCase{KeyCode::SigmaPlus,
                                {"sigpdn 210,312 48x30 of 48x30", "sigpup 210,312 48x30 of 48x30"}},
                      FlashCase{KeyCode::SigmaMinus,
                                {"sigmdn 210,348 48x30 of 48x30", "sigmup 210,348 48x30 of 48x30"}},
                      FlashCase{KeyCode::Add, {}}));

// lastKeyWhenDrawn notes LastKey at each drawing. OFF at both the pressed and the released picture
// shows that the flash is complete before ENTER closes the entry and puts the 5 into X.
TEST_F(PaintTest, FlashComesBeforeTheOperation) {
    Type("5");
    Press({KeyCode::Enter});
    ASSERT_EQ(lastKeyWhenDrawn.size(), 2u);
    EXPECT_EQ(lastKeyWhenDrawn[0], OFF) << "the entry is still being typed while the key shows";
    EXPECT_EQ(lastKeyWhenDrawn[1], OFF);
    EXPECT_EQ(stack.X, 5);
}

// Allows 4 steps on each channel, so 188 to 196 passes.
bool NearlyLightGrey(QColor c) {
    return std::abs(c.red() - 192) <= 4 && std::abs(c.green() - 192) <= 4 &&
           std::abs(c.blue() - 192) <= 4;
}

TEST_F(PaintTest, ControlsAreLightGreyOnTheBlueDialog) {
    Paint();
    const QImage shot = Client()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(16, 16), QColor(192, 192, 192)) << "the number display";
    EXPECT_EQ(shot.pixelColor(20, 50), QColor(192, 192, 192)) << "the panel behind the groups";
    EXPECT_TRUE(NearlyLightGrey(shot.pixelColor(73, 100)))
        << "the panel shows through the Macros group";
    // The limit of 185 lies below the 188 that still passes for panel grey, so the frame can't be
    // mistaken for the panel.
    EXPECT_LT(shot.pixelColor(17, 100).red(), 185) << "the group's frame is drawn on the panel";
    EXPECT_EQ(shot.pixelColor(54, 384), QColor(0, 0, 255)) << "the dialog shows at the corner "
                                                              "of the rounded button 0";
}

// Uses the same dialog template as a plain TDialog, so the colours can't come from the template.
// On the keypad these two points are the grey display and the blue background; here both must have
// the palette's window colour.
TEST_F(PaintTest, ADialogThatChoosesNoColoursKeepsTheStandardLook) {
    TDialog plain(nullptr, "CALC");
    ASSERT_TRUE(plain.Create());
    ClientArea* client = plain.Window()->client;
    const QImage shot = client->grab().toImage();
    const QColor standard = client->palette().color(QPalette::Window);
    EXPECT_EQ(shot.pixelColor(16, 16), standard);
    EXPECT_EQ(shot.pixelColor(4, 420), standard);
}

}  // namespace
