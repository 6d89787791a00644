// Prefab files: the input is written as content/prefabs/Fuzz.json of a scratch content folder
// and instantiated by a scene, as the gameplay scene instantiates the craft models.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"
#include "tools/fuzz/FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Engine* engine = new platform::Engine;
  (void)engine;
  static const std::filesystem::path root = [] {
    std::filesystem::path p = std::filesystem::temp_directory_path() / ("contrail-fuzz-prefab-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p / "prefabs");
    platform::Resources::SetContentRoot(p.string());
    return p;
  }();
  std::ofstream(root / "prefabs" / "Fuzz.json", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  platform::LogCapture quiet;
  platform::SceneBuilder builder;
  if (!builder.ParseText(R"({"objects": [{"prefab": "Fuzz"}, {"prefab": "Fuzz", "name": "Second"}]})", "fuzz.json"))
    return 0;
  platform::Scene scene("Fuzz", -1);
  while (!builder.Step(scene, 64)) {
  }
  return 0;
}
