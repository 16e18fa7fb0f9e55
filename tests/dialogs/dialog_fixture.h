#pragma once
// A calculator whose keys open the real dialogs, answered by clicking and typing into them,
// with the message boxes they raise checked down to their icon and owner.

#include <QMessageBox>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/calculator_fixture.h"

class DialogTest : public CalculatorTest {
  protected:
    DialogTest();
    ~DialogTest() override;
    void SetUp() override;
    void TearDown() override;

    // Answers the next dialog once it is active (its first tab stop has the focus, as a user
    // finds it), by clicking these controls in order.
    void AnswerClicks(std::vector<int> ids);
    // Answers the next dialog once it is active.
    void AnswerWith(std::function<void(QDialog*)> answer);
    // The next message box: its caption, text, icon and the title of the window owning it.
    void ExpectBox(const std::string& caption, const std::string& text, QMessageBox::Icon icon,
                   const std::string& owner);

    std::deque<std::string> owners;  // of the message boxes shown, in order

  private:
    class OwnerRecorder;
    std::unique_ptr<OwnerRecorder> recorder_;
};

bool IsChecked(QDialog* dialog, int id);
// A key typed where the focus is, as a user types it.
void TypeKey(QDialog* dialog, Qt::Key key);
std::string EditText(QDialog* dialog, int id);
