#pragma once
// What the windowed game and the headless runner share: content folder, store, scene table,
// random seed and the first scene.
#include <string>

#include "app/CommandLine.h"

namespace platform {
class Engine;
}

namespace contrail {

// Opens the store and registers the scene table. False (with a message) when the game cannot run.
bool PrepareGame(const CommandLine& options);
// Loads the scene named on the command line (or the start-up scene). False when it cannot load.
bool LoadFirstScene(platform::Engine& engine, const CommandLine& options);

}  // namespace contrail
