/*
 * Queues scene loads and swaps the finished scene into the engine. The static calls turn a name or
 * build index into a request, and EndOfFrame later parses it, builds it into a staging scene and
 * activates that. Only one load can be pending, so the active scene stays in place until its
 * replacement is complete. A plain load does all this in one EndOfFrame call, while one with an
 * AsyncOperation spreads it over several. The LoadNow calls skip the queue.
 */
#include "platform/core/SceneManager.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {
namespace {
// Built on first use, so it can be filled during static initialisation; it is shared by all
// engines in the process.
std::vector<std::string>& Table() {
  static std::vector<std::string> table;
  return table;
}
}  // namespace

void SceneManager::SetBuildScenes(std::vector<std::string> names) { Table() = std::move(names); }
const std::vector<std::string>& SceneManager::BuildScenes() { return Table(); }

// The first match wins when a name is listed twice. The -1 for an unlisted name does not stop a
// load by name; the scene just carries that index.
int SceneManager::BuildIndexOf(std::string_view name) {
  for (size_t i = 0; i < Table().size(); ++i)
    if (Table()[i] == name) return static_cast<int>(i);
  return -1;
}

void SceneManager::LoadScene(std::string_view name) {
  Engine::Current().scenes().Request(std::string(name), BuildIndexOf(name), nullptr);
}

void SceneManager::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(Table().size())) {
    Log::Error("scene load: no scene with build index " + std::to_string(buildIndex));
    return;
  }
  Engine::Current().scenes().Request(Table()[static_cast<size_t>(buildIndex)], buildIndex, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
  auto op = std::make_shared<AsyncOperation>();
  Engine::Current().scenes().Request(std::string(name), BuildIndexOf(name), op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(Table().size())) {
    Log::Error("scene load: no scene with build index " + std::to_string(buildIndex));
    // The operation is returned already finished, so a caller waiting on isDone() is released
    // although nothing was loaded.
    op->done_ = true;
    op->progress_ = 1;
    return op;
  }
  Engine::Current().scenes().Request(Table()[static_cast<size_t>(buildIndex)], buildIndex, op);
  return op;
}

Scene& SceneManager::GetActiveScene() { return Engine::Current().activeScene(); }

void SceneManager::Request(std::string name, int buildIndex, std::shared_ptr<AsyncOperation> operation) {
  if (pending_) {
    // The later request wins, as a player pressing two buttons in one frame expects.
    if (pending_->operation) {
      // Nothing will advance the replaced operation any more, so it is finished here to release
      // whoever waits on it.
      pending_->operation->done_ = true;
      pending_->operation->progress_ = 1;
    }
  }
  pending_ = std::make_unique<PendingLoad>();
  pending_->name = std::move(name);
  pending_->buildIndex = buildIndex;
  pending_->operation = std::move(operation);
}

void SceneManager::EndOfFrame() {
  if (!pending_) return;
  PendingLoad& load = *pending_;
  if (!load.builder) {
    load.builder = std::make_unique<SceneBuilder>();
    if (!load.builder->ParseScene(load.name)) {
      Log::Error("scene load: '" + load.name + "' could not be loaded; staying in '" + engine_.activeScene().name() + "'");
      if (load.operation) {
        load.operation->done_ = true;
        load.operation->progress_ = 1;
      }
      pending_.reset();
      return;
    }
    staging_ = std::make_unique<Scene>(load.name, load.buildIndex);
    if (load.operation) {
      load.operation->progress_ = 0.05f;
      return;  // parsing was this frame's slice
    }
  }
  if (load.operation) {
    bool built = load.builder->Step(*staging_, kObjectsPerSlice);
    // Parsing counts for 0.05 and building for 0.85: a builder progress of 0.5 reports 0.475, and
    // 1 reports 0.9, where a held activation waits.
    load.operation->progress_ = 0.05f + 0.85f * load.builder->progress();
    if (!built || !load.operation->allowSceneActivation) return;
  } else {
    while (!load.builder->Step(*staging_, 1 << 30)) {
    }
  }
  Activate(load);
}

void SceneManager::Activate(PendingLoad& load) {
  // Emptying pending_ before the swap means a load requested during SwapScene is kept for the next
  // EndOfFrame. The load argument refers to this same object, which done keeps alive.
  std::unique_ptr<PendingLoad> done = std::move(pending_);
  engine_.SwapScene(std::move(staging_));
  if (done->operation) {
    done->operation->progress_ = 1;
    done->operation->done_ = true;
  }
  (void)load;
}

// A failed parse leaves the active scene untouched. pending_ is not consulted, so a load already
// queued still runs at the next EndOfFrame.
bool SceneManager::LoadNow(std::string_view name) {
  SceneBuilder builder;
  if (!builder.ParseScene(name)) return false;
  auto scene = std::make_unique<Scene>(std::string(name), BuildIndexOf(name));
  while (!builder.Step(*scene, 1 << 30)) {
  }
  engine_.SwapScene(std::move(scene));
  return true;
}

bool SceneManager::LoadNowFromText(std::string_view text, std::string_view fileName, std::string sceneName,
                                   int buildIndex) {
  SceneBuilder builder;
  if (!builder.ParseText(text, std::string(fileName))) return false;
  auto scene = std::make_unique<Scene>(std::move(sceneName), buildIndex);
  while (!builder.Step(*scene, 1 << 30)) {
  }
  engine_.SwapScene(std::move(scene));
  return true;
}

}  // namespace platform
