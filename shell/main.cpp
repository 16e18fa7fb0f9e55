// Abacord: a scientific calculator in Reverse Polish Notation.

#include "shell/geodex_app.h"

int main(int argc, char** argv) {
    TGeodexApp app("Calc", argc, argv);
    app.Run();
    return app.Status;
}
