#pragma once
// The layer's factory of accessible interfaces: painted keys, client areas and readable
// labels (the layer's own side; Qt).

#include <QAccessible>
#include <QAccessibleInterface>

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
