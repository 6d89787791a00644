// Cost of save-store writes. Target: a write, with its share of the per-frame commit, costs
// 2 microseconds or less. The file lives in the system's temporary folder (TMPDIR); point that at
// the disk of interest.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SaveStore.h"

namespace {

using platform::SaveStore;

// A scratch folder for one benchmark run.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "contrail-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File() const { return path_ + "/save.db"; }

 private:
  std::string path_;
};

std::vector<std::string> FrameKeys(int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(SaveStore::Key("starl", i));
  return keys;
}

void ReportPerWrite(benchmark::State& state, int writesPerIteration) {
  state.SetItemsProcessed(state.iterations() * writesPerIteration);
  state.counters["per_write"] = benchmark::Counter(static_cast<double>(writesPerIteration),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
  state.counters["sqlite_bytes"] = static_cast<double>(sqlite3_memory_used());
}

// A frame of the given number of writes (ints, floats and strings mixed), then the frame's commit.
void FrameOfWritesThenCommit(benchmark::State& state) {
  const int writes = static_cast<int>(state.range(0));
  ScratchFolder folder;
  SaveStore store;
  if (!store.OpenFile(folder.File())) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const std::vector<std::string> keys = FrameKeys(writes);
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (int i = 0; i < writes; ++i) {
      switch (i % 3) {
        case 0: store.SetInt(keys[i], frame + i); break;
        case 1: store.SetFloat(keys[i], static_cast<float>(frame) * 0.5f); break;
        default: store.SetString(keys[i], "zh"); break;
      }
    }
    store.Commit();
  }
  ReportPerWrite(state, writes);
}
BENCHMARK(FrameOfWritesThenCommit)->Arg(1)->Arg(10)->Arg(50)->Arg(200)->UseRealTime();

// A write that is not committed: what a component pays when it writes a key.
void SetWithoutCommit(benchmark::State& state) {
  ScratchFolder folder;
  SaveStore store;
  if (!store.OpenFile(folder.File())) {
    state.SkipWithError("cannot open the store");
    return;
  }
  const std::vector<std::string> keys = FrameKeys(50);
  int value = 0;
  for (auto _ : state) {
    store.SetInt(keys[static_cast<size_t>(value % 50)], value);
    ++value;
  }
  ReportPerWrite(state, 1);
}
BENCHMARK(SetWithoutCommit);

// The commit of a frame that wrote nothing, which is most frames.
void CommitWithNothingChanged(benchmark::State& state) {
  ScratchFolder folder;
  SaveStore store;
  if (!store.OpenFile(folder.File())) {
    state.SkipWithError("cannot open the store");
    return;
  }
  store.SetInt("Coins", 1);
  store.Commit();
  for (auto _ : state) store.Commit();
}
BENCHMARK(CommitWithNothingChanged);

void Read(benchmark::State& state) {
  SaveStore store;
  store.OpenMemory();
  const std::vector<std::string> keys = FrameKeys(50);
  for (const std::string& key : keys) store.SetInt(key, 1);
  size_t i = 0;
  int sum = 0;
  for (auto _ : state) {
    sum += store.GetInt(keys[i++ % keys.size()]);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(Read);

// Opening a store of a few hundred keys, as at start-up.
void Open(benchmark::State& state) {
  ScratchFolder folder;
  {
    SaveStore store;
    if (!store.OpenFile(folder.File())) {
      state.SkipWithError("cannot open the store");
      return;
    }
    for (int i = 0; i < 300; ++i) store.SetInt(SaveStore::Key("key", i), i);
  }
  for (auto _ : state) {
    SaveStore store;
    benchmark::DoNotOptimize(store.OpenFile(folder.File()));
  }
}
BENCHMARK(Open)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
