#pragma once
// Runs the game in a window: SDL events, one engine frame with the real time since the last one
// (at most 1/3 s, so a stall does not fling the craft), then the frame is shown. With --frames it
// stops after that many frames; with --screenshot it writes the last frame drawn as PNG.
#include "app/CommandLine.h"

namespace contrail {

class WindowedRunner {
 public:
  explicit WindowedRunner(const CommandLine& options) : options_(options) {}
  int Run();

 private:
  const CommandLine& options_;
};

}  // namespace contrail
