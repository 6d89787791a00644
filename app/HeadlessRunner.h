#pragma once
// Runs the game without window or sound device: fixed frame delta, fixed random seed, so the same
// arguments give the same run bit for bit.
#include "app/CommandLine.h"

namespace contrail {

class HeadlessRunner {
 public:
  explicit HeadlessRunner(const CommandLine& options) : options_(options) {}
  int Run();

 private:
  const CommandLine& options_;
};

}  // namespace contrail
