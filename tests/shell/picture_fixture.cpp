/*
 * Hooks a process-level StretchBlt observer into the calculator fixture and sends synthetic Qt
 * events straight to the client widget. Painting triggers the observer, which fills two parallel
 * logs that tests read afterwards. The hook goes in after the base setup and comes out before the
 * base teardown, because its callback uses the fixture and its keypad.
 */
#include "tests/shell/picture_fixture.h"

#include <QApplication>

void PictureTest::SetUp() {
    CalculatorTest::SetUp();
    tripped = 1;  // the first paint, with its About box, is a test of its own
    ObserveStretchBlt([this](const StretchBltRecord& r) {
        // A draw of entup to left 12, top 276, right 48, bottom 378 gives a line starting "entup
        // 12,276 36x102 of".
        drawn.push_back(NameOf(r.bitmap) + " " + std::to_string(r.destination.left) + "," +
                        std::to_string(r.destination.top) + " " +
                        std::to_string(r.destination.right - r.destination.left) + "x" +
                        std::to_string(r.destination.bottom - r.destination.top) + " of " +
                        std::to_string(r.sourceWidth) + "x" + std::to_string(r.sourceHeight));
        // Pushed once per drawn entry, so the same index in both vectors describes the same
        // picture.
        lastKeyWhenDrawn.push_back(calc->LastKey);
    });
}

void PictureTest::TearDown() {
    ObserveStretchBlt({});
    CalculatorTest::TearDown();
}

void PictureTest::SetClientSize(int width, int height) {
    Client()->setFixedSize(width, height);
    keypad->SetupWindow();
}

void PictureTest::Paint() {
    TMessage msg;
    msg.Message = WM_PAINT;
    keypad->Window()->SendWindowMessage(msg);
}

void PictureTest::Mouse(QEvent::Type type, QPoint at, Qt::MouseButton button,
                        Qt::MouseButtons held) {
    QMouseEvent event(type, at, Client()->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(Client(), &event);
}

std::string PictureTest::NameOf(HBITMAP bitmap) {
    const std::pair<HBITMAP, const char*> names[] = {
        {keypad->upline, "upline"},     {keypad->dnline, "dnline"},     {keypad->sqrup, "sqrup"},
        {keypad->sqrdn, "sqrdn"},       {keypad->entup, "entup"},       {keypad->entdn, "entdn"},
        {keypad->rolldnup, "rolldnup"}, {keypad->rolldndn, "rolldndn"}, {keypad->sigpup, "sigpup"},
        {keypad->sigpdn, "sigpdn"},     {keypad->sigmup, "sigmup"},     {keypad->sigmdn, "sigmdn"},
    };
    for (const auto& [handle, name] : names) {
        if (handle == bitmap) return name;
    }
    // A handle that matches no entry still yields a line, so an unexpected draw shows up in a
    // test's comparison instead of vanishing.
    return "unknown picture";
}

void PictureTest::PressBetween(QPointF at) {
    const QPointF inWindow = Client()->mapTo(Client()->window(), at);
    QMouseEvent event(QEvent::MouseButtonPress, at.toPoint(), inWindow,
                      Client()->mapToGlobal(at.toPoint()), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(Client(), &event);
}
