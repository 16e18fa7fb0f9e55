#pragma once
// The fuzz targets' answer to every dialog the calculator opens, so a run never waits for a
// user (message boxes are closed by the modal answerer that calls this). A dialog gets a few
// actions read from the input (click a radio button, type into an edit field, OK, Cancel); OK
// comes last when the input runs out of actions, and Cancel follows whenever the dialog
// refuses to close on OK.

#include <QDialog>

#include "fuzz/byte_stream.h"

void AnswerFromInput(QDialog* dialog, ByteStream& input);
