// The command line: the input is split at line feeds into arguments.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "tools/fuzz/FuzzTargets.h"

// Builds an argument vector behind a fixed program name and parses it into fresh options, ignoring
// the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args{"contrail"};
  std::string current;
  for (std::size_t i = 0; i < size; ++i) {
    const char c = static_cast<char>(data[i]);
    if (c == '\n') {
      args.push_back(current);
      current.clear();
    } else if (c != '\0') {
      current += c;
    }
  }
  // The input "a\n" ends with an empty argument, and empty input gives one too.
  args.push_back(current);
  // These pointers reach into args, which must not grow afterwards.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  contrail::CommandLine options;
  std::string error;
  options.Parse(static_cast<int>(argv.size()), argv.data(), error);
  return 0;
}
