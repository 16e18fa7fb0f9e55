#pragma once
// Qt's own accessible interfaces for its widgets (push buttons, edits, views, menus) in the
// screen's pixels (screen_pixels_accessible.h), as the layer's factory hands them out: each is
// a wrapper that answers as Qt's does but for where things are. The items of a view (the
// cells of a table, the lines of a list, their headers) and the entries of a menu are wrapped
// as well. Qt's own side.

class QAccessibleInterface;
class QObject;

// Qt's interface for a widget of Qt's in screen pixels, or nullptr for any other object.
QAccessibleInterface* QtInterfaceInScreenPixels(QObject* object);
