#pragma once
// A calculator whose picture drawing is watched: every picture put on the keypad is
// recorded as "name x,y wxh of wxh" (where it went, and how much of the picture was taken).

#include <QMouseEvent>
#include <string>
#include <vector>

#include "platform/gdi_objects.h"
#include "platform/window_objects.h"
#include "tests/support/calculator_fixture.h"

class PictureTest : public CalculatorTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    ClientArea* Client() { return keypad->Window()->client; }
    // Gives the keypad another client size and lays the picture keys out for it.
    void SetClientSize(int width, int height);
    void Paint();

    // Mouse events on the keypad's own area, as the pointer makes them.
    void Press(QPoint at) { Mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void MoveHeld(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void MoveFree(QPoint at) { Mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void Release(QPoint at) { Mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    using CalculatorTest::Press;
    // A press at a position with a fraction, routed as Qt routes the window system's events to
    // a child widget: the position rounded to whole client pixels, the one in the window exact.
    void PressBetween(QPointF at);

    std::vector<std::string> drawn;
    std::vector<TLastKey> lastKeyWhenDrawn;

  private:
    void Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held);
    std::string NameOf(HBITMAP bitmap);
};
