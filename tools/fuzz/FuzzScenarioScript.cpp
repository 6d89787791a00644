// Scenario scripts: parsed, as the command line's --script does before anything runs.
#include <string>
#include <string_view>

#include "app/ScenarioScript.h"
#include "platform/core/Log.h"
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LogCapture quiet;
  contrail::ScenarioScript script;
  std::string error;
  script.Load(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.script", error);
  return 0;
}
