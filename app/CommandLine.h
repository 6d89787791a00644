#pragma once
// The game's command-line options.
#include <cstdint>
#include <optional>
#include <string>

namespace contrail {

class CommandLine {
 public:
  bool Parse(int argc, char** argv, std::string& error);
  static std::string Usage();

  bool help = false;
  bool headless = false;
  std::string scene;                 // name or build index; empty: the start-up scene
  std::optional<long long> frames;   // stop after this many frames
  std::optional<double> seconds;     // headless: stop after this much simulated time
  static constexpr double kMinimumDt = 1e-4;
  double dt = 1.0 / 60.0;            // headless frame delta
  bool fixedDt = false;              // --dt given: windowed runs use it instead of the clock
  uint64_t seed = 1;
  std::string store;                 // save-store file; empty: the default path
  bool memoryStore = false;          // --store :memory:
  std::string content;               // content folder; empty: found automatically
  bool quiet = false;
  std::string script;                // scenario script to run
  std::optional<int> level;          // open the gameplay scene on this level (1..40)
  std::optional<int> craft;          // with --level: the craft to fly (0..11)
  bool autopilot = false;            // fly the level with the player's controls
  std::optional<int> replay;         // headless: fly this level's stored replay again
  bool report = false;               // one line of JSON about the run at exit
  std::string host = "none";         // the host of the rewarded videos: none | desktop[:channel]
  std::string screenshot;            // windowed: write the last frame here as PNG
  bool fullscreen = false;           // windowed: fill the screen
  int width = 1280;                  // windowed: window size in pixels
  int height = 720;
  // The screen's safe-area insets in pixels, left, top, right, bottom (a notched phone, on
  // desktop); all zero by default.
  int safeArea[4] = {0, 0, 0, 0};
  std::string exportSave;            // write the save store to this file and exit
  std::string importSave;            // replace the save store with this file's keys and exit
};

}  // namespace contrail
