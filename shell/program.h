#pragma once
// The whole program behind main(): reads the command line, looks for a display and runs the
// keypad. Returns the exit status.

int AbacordMain(int argc, char** argv);
