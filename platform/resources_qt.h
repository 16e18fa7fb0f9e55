#pragma once
// The Qt side of icons loaded by name. Only platform includes this.

#include <QIcon>

#include "platform/types.h"

class QLabel;

struct HICON__ {
    QIcon icon;
};

// Makes an icon control show the named icon at the icon's own size, as icon controls do
// whatever size the template gives them.
void ShowIcon(QLabel* label, const char* name);
