#pragma once
// Answers every modal window the calculator opens, so a fuzz run never waits for a user.
// Message boxes are closed with OK. A dialog gets a few actions read from the input (click a
// radio button, type into an edit field, OK, Cancel); OK comes last when the input runs out
// of actions, and Cancel follows whenever the dialog refuses to close on OK.

#include <QDialog>
#include <QObject>

#include "fuzz/byte_stream.h"

class DialogAnswerer : public QObject {
  public:
    explicit DialogAnswerer(ByteStream& input);
    ~DialogAnswerer() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Handle(QDialog* dialog);
    void Answer(QDialog* dialog);
    void AnswerFileDialog(QDialog* dialog);
    void TypeInto(QDialog* dialog);

    ByteStream& input_;
};
