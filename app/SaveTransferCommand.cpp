/*
 * Carries the save store out to a file or in from one, and reports the outcome through the exit
 * code. The store is opened first, in memory or from disk, and both directions then work on that
 * one shared instance. A non-empty exportSave selects the export; otherwise importSave is used, so
 * the caller must have set one of the two.
 */
#include "app/SaveTransferCommand.h"

#include <cstdio>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "progress/SaveTransfer.h"

namespace contrail {

int RunSaveTransfer(const CommandLine& options) {
  if (options.quiet) platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
  platform::SaveStore& store = platform::SaveStore::Get();
  const std::string path = options.memoryStore ? std::string()
                           : options.store.empty() ? platform::SaveStore::DefaultPath()
                                                   : options.store;
  // An empty path selects the memory store, which is how memoryStore overrides a path given in
  // store.
  if (path.empty()) {
    store.OpenMemory();
  } else if (!store.OpenFile(path)) {
    std::fprintf(stderr, "contrail: cannot open the save store at %s\n", path.c_str());
    return 1;
  }
  std::string error;
  if (!options.exportSave.empty()) {
    std::vector<std::string> leftOut;
    if (!progress::SaveTransfer::Export(store, options.exportSave, leftOut, error)) {
      std::fprintf(stderr, "contrail: export failed: %s\n", error.c_str());
      return 1;
    }
    for (const std::string& key : leftOut)
      std::fprintf(stderr, "contrail: left out \"%s\": the game has no such key or cannot read its value\n", key.c_str());
    // Keys left out are still entries of the store, so they are subtracted: 12 entries with 2 left
    // out are reported as 10.
    std::printf("exported %zu keys to %s\n", store.Entries().size() - leftOut.size(), options.exportSave.c_str());
    return store.Close() ? 0 : 1;
  }
  std::string backup;
  if (!progress::SaveTransfer::Import(store, options.importSave, backup, error)) {
    std::fprintf(stderr, "contrail: import refused: %s; the save store is unchanged\n", error.c_str());
    store.Close();
    return 1;
  }
  std::printf("imported %zu keys from %s", store.Entries().size(), options.importSave.c_str());
  if (!backup.empty()) std::printf("; the store it replaced is kept as %s", backup.c_str());
  std::printf("\n");
  return store.Close() ? 0 : 1;
}

}  // namespace contrail
