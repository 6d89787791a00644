#include "app/Game.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "platform/core/Log.h"

namespace contrail {

int RunGame(int argc, char** argv) {
  CommandLine options;
  std::string error;
  if (!options.Parse(argc, argv, error)) {
    std::fprintf(stderr, "contrail: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (options.help) {
    std::printf("%s", CommandLine::Usage().c_str());
    return 0;
  }
  if (options.headless) return HeadlessRunner(options).Run();
  std::fprintf(stderr, "contrail: this build has no window yet; run with --headless\n");
  return 2;
}

}  // namespace contrail
