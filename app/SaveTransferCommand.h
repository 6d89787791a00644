#pragma once
// --export-save and --import-save: the save store carried to or from a file, without a game.
#include "app/CommandLine.h"

namespace contrail {

// Opens the store the options name, runs the transfer and says what happened on stdout (errors
// on stderr). Returns the exit code: 0 done, 1 refused or failed (the store then unchanged).
int RunSaveTransfer(const CommandLine& options);

}  // namespace contrail
