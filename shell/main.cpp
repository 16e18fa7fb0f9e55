// Abacord: a scientific calculator in Reverse Polish Notation.

#include "shell/program.h"

int main(int argc, char** argv) {
    return AbacordMain(argc, argv);
}
