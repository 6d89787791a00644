// Cold start: from launching the game to the first frame of the main menu that takes a tap, as a
// returning player sees it (health notice skipped on the default channel, the loader, the menu
// scene with its backdrop). Each iteration starts the real binary; headless always, windowed
// when a display is there (run as `xvfb-run -a build/bench/startup_bench`).
//
// This is also the phone's budget: a phone's single core is 4 to 13 times slower than this
// machine's (a recent flagship at 4x, a low-end phone at 13x), so next to the time each run
// reports phone_s_4x and phone_s_13x, the start-up a phone would take by that ratio, and
// peak_rss_MB, the game process's peak resident memory (the phone's memory budget; its GL
// driver's own share differs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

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
  // Runs the game and waits for it; its peak resident memory in kB goes to maxRssKb.
  int Run(const std::string& options, long* maxRssKb = nullptr) const {
    const std::string command = "'" + binary + "' --quiet --store '" + store.string() + "' " + options + " >/dev/null 2>&1";
    const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    // The shell's usage includes the game it waited for; Linux reports the larger peak of the two.
    if (wait4(pid, &status, 0, &usage) < 0) return -1;
    if (maxRssKb) *maxRssKb = usage.ru_maxrss;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

void ColdStart(benchmark::State& state, const std::string& options) {
  static Files files;
  double seconds = 0;
  long peakKb = 0;
  for (auto _ : state) {
    long rssKb = 0;
    const auto start = std::chrono::steady_clock::now();
    const int status = files.Run(options + " --script '" + files.ready.string() + "'", &rssKb);
    const auto end = std::chrono::steady_clock::now();
    if (status != 0) {
      state.SkipWithError("the game did not reach the menu");
      return;
    }
    const double s = std::chrono::duration<double>(end - start).count();
    seconds += s;
    if (rssKb > peakKb) peakKb = rssKb;
    state.SetIterationTime(s);
  }
  const double mean = state.iterations() ? seconds / static_cast<double>(state.iterations()) : 0;
  state.counters["phone_s_4x"] = mean * 4;
  state.counters["phone_s_13x"] = mean * 13;
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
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
