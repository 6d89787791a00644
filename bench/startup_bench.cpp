// Cold start: from launching the game to the first frame of the main menu that takes a tap, as a
// returning player sees it (health notice skipped on the default channel, the loader, the menu
// scene with its backdrop). Each iteration starts the real binary; headless always, windowed
// when a display is there (run as `xvfb-run -a build/bench/startup_bench`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Files {
  fs::path dir = fs::temp_directory_path() / ("contrail-startup-" + std::to_string(::getpid()));
  fs::path store = dir / "save.db";
  fs::path ready = dir / "ready.script";
  std::string binary = std::string(CONTRAIL_BINARY_DIR) + "/contrail";

  // A store past the first start (profile and privacy notice done) and the script that ends the
  // run on the first drawn frame with the menu's Play button up.
  Files() {
    fs::create_directories(dir);
    std::ofstream(dir / "returning.script") << "store set int start 2\nstore set int ShowPrivacyPanel 1\n";
    std::ofstream(ready) << "wait until active Canvas/MainMenu/ButtonPlay timeout 60\nwait 0.016\n";
    Run("--headless --script '" + (dir / "returning.script").string() + "'");
  }
  ~Files() { fs::remove_all(dir); }
  int Run(const std::string& options) const {
    const std::string command = "'" + binary + "' --quiet --store '" + store.string() + "' " + options + " >/dev/null 2>&1";
    return std::system(command.c_str());
  }
};

void ColdStart(benchmark::State& state, const std::string& options) {
  static Files files;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const int status = files.Run(options + " --script '" + files.ready.string() + "'");
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) {
      state.SkipWithError("the game did not reach the menu");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}

void BM_ColdStartHeadless(benchmark::State& state) { ColdStart(state, "--headless"); }
BENCHMARK(BM_ColdStartHeadless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ColdStartWindowed(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  ColdStart(state, "--width 1280 --height 720");
}
BENCHMARK(BM_ColdStartWindowed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
