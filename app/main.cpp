/*
 * Hands the command line to RunGame and returns its exit code.
 */
#include "app/Game.h"

int main(int argc, char** argv) { return contrail::RunGame(argc, argv); }
