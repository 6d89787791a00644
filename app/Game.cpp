/*
 * Turns the command line into one run and its exit status: bad options print the usage on stderr
 * and give 2, help gives 0, and otherwise the save transfer, headless or windowed run decides.
 */
#include "app/Game.h"

#include <cstdio>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/SaveTransferCommand.h"
#include "app/WindowedRunner.h"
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
  // Comes before the headless test because Parse lets --headless stand beside a transfer.
  if (!options.exportSave.empty() || !options.importSave.empty()) return RunSaveTransfer(options);
  if (options.headless) return HeadlessRunner(options).Run();
  return WindowedRunner(options).Run();
}

}  // namespace contrail
