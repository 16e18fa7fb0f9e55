// Runs the tests headless: Qt's offscreen platform, the "C" numeric locale, no press holds,
// short frames, and the program's resources in the layer's hands as the keypad puts them
// there.

#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

#include "platform/frames.h"
#include "platform/pressed_look.h"
#include "resources/templates.h"

// Frames come as soon as the offscreen platform can take them: a test waits on a frame, never on
// a real display's time.
constexpr std::chrono::milliseconds TestFrame{1};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    SetPressedLookHold(0);
    SetDisplayFrame(TestFrame);
    UseProgramResources(AbacordResources());
    return RUN_ALL_TESTS();
}
