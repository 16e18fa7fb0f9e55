#pragma once
// Static controls as assistive tools read them (the layer's own side; Qt).

#include <QString>

class QAccessibleInterface;
class QLabel;
class QObject;

// Makes a static control's label read as what it shows: its text is its accessible name and
// its text on the Text interface, a blank text reads as empty. Changes are told by
// AnnounceLabelText, not by QLabel. Called for every static control with text as it is built.
void MakeLabelReadable(QLabel* label);

// The interface of a readable label, or nullptr for any other object.
QAccessibleInterface* ReadableLabelInterface(QObject* object);

// What a readable label reads as: its text, without mnemonic marks where it has a buddy,
// and empty when it is blank.
QString ReadableText(const QLabel* label);

// Tells assistive tools that a readable label shows a new text, once it is in place: a
// text change and a name change. Nothing when it reads as it did when last told, or when the
// label is not readable. During a burst it is held back (accessibility.h).
void AnnounceLabelText(QLabel* label);
