#pragma once
// Answers the modal windows a test's or a fuzz target's keys open: message boxes are recorded
// and closed with OK (or by the answer for boxes, when one is given); each other modal dialog goes
// to the next queued answer, else to the answer for all others when one is given, else it is
// cancelled and recorded as unexpected. Works from inside the nested loop the calculator runs them
// in.

#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <deque>
#include <functional>
#include <string>

struct SeenMessage {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon;
};

class ModalAnswerer : public QObject {
  public:
    ModalAnswerer();
    ~ModalAnswerer() override;

    // The next modal dialog that opens is handed to this; it must close it (click OK or
    // Cancel). A message box that opens meanwhile is recorded and closed as usual.
    void Answer(std::function<void(QDialog*)> answer);
    // Every dialog that finds no queued answer is handed to this; it must close it.
    void AnswerOthers(std::function<void(QDialog*)> answer);
    // Every message box, once recorded, is handed to this in place of a click of OK; it must
    // close it.
    void AnswerBoxes(std::function<void(QMessageBox*)> answer);

    std::deque<SeenMessage> messages;    // in the order shown
    std::deque<std::string> unexpected;  // dialogs that had no answer queued
    std::deque<std::function<void(QDialog*)>> answers;
    std::function<void(QDialog*)> others;
    std::function<void(QMessageBox*)> boxes;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Handle(QDialog* dialog);
};
