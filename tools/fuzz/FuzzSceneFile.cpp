// Scene files: parsed and built into a scene that never goes live, as a load does.
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Engine* engine = new platform::Engine;  // lives for the whole run
  (void)engine;
  platform::LogCapture quiet;
  platform::SceneBuilder builder;
  if (!builder.ParseText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json")) return 0;
  platform::Scene scene("Fuzz", -1);
  while (!builder.Step(scene, 64)) {
  }
  return 0;
}
