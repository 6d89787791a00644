#pragma once

namespace contrail {
// Parses the command line and runs the game (windowed or headless). Returns the exit code.
int RunGame(int argc, char** argv);
}  // namespace contrail
