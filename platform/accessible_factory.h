#pragma once
// The layer's factory of accessible interfaces: painted keys, client areas, readable labels,
// notifications and windows that read as windows (the layer's own side; Qt).

#include <QAccessible>
#include <QAccessibleInterface>

class QWidget;

// Installs the factory, once the application exists; later calls do nothing.
void InstallAccessibleFactory();

// Installs the factory and drops an interface that Qt made for the object before (a screen
// reader may ask while a window is being built), so that the next question makes ours.
template <class Ours>
void UseOurInterface(QObject* object) {
    InstallAccessibleFactory();
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(object);
    if (made != nullptr && dynamic_cast<Ours*>(made) == nullptr) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
}

// Makes a top-level widget read as a window of the desktop (the role frame) named by its
// caption, as a main window does, rather than as a bare pane; a reader then finds its title.
// Dialogs are left as dialogs.
void ReadAsFrame(QWidget* window);

// The interface of a notification (notification.cpp), or nullptr for any other object.
QAccessibleInterface* NotificationInterface(QObject* object);
