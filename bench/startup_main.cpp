// The program as shipped, ending as soon as the keypad's first paint is on the screen: what a
// start-up benchmark times.

#include <cstdlib>

#include "platform/services.h"
#include "shell/program.h"

int main(int argc, char** argv) {
    SetFirstPaintShownHook([] { std::_Exit(0); });
    return AbacordMain(argc, argv);
}
