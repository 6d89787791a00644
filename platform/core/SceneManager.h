#pragma once
// Scene loading by name or build index. A load replaces the active scene at the end of the
// current frame; an asynchronous load builds the new scene a slice per frame, reporting progress
// from 0 to 1, and replaces the active scene when it is complete. Static fields of components are
// plain C++ statics and survive every load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneFile.h"

namespace platform {

class Engine;
class Scene;

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // When false, the load stops at 0.9 until it is set again.
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine) : engine_(engine) {}

  // The build table: index -> scene name; the file is content/scenes/<name>.json.
  static void SetBuildScenes(std::vector<std::string> names);
  static const std::vector<std::string>& BuildScenes();
  static int BuildIndexOf(std::string_view name);

  // Game-facing calls on the current engine.
  static void LoadScene(std::string_view name);
  static void LoadScene(int buildIndex);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  static Scene& GetActiveScene();

  // Loads and activates a scene at once, outside the frame (start-up, tests). Returns false when
  // the file could not be read or parsed; other content errors are logged and the scene still
  // loads without the faulty parts.
  bool LoadNow(std::string_view name);
  bool LoadNowFromText(std::string_view text, std::string_view fileName, std::string sceneName = "Test",
                       int buildIndex = -1);

  // Engine: runs a pending load at the end of the frame, or the next slice of an async one.
  void EndOfFrame();
  bool loadPending() const { return pending_ != nullptr; }

  // Objects built per frame by an asynchronous load.
  static constexpr int kObjectsPerSlice = 64;

 private:
  struct PendingLoad {
    std::string name;
    int buildIndex = -1;
    std::shared_ptr<AsyncOperation> operation;  // null for a plain load
    std::unique_ptr<SceneBuilder> builder;
    bool failed = false;
  };
  void Request(std::string name, int buildIndex, std::shared_ptr<AsyncOperation> operation);
  void Activate(PendingLoad& load);

  Engine& engine_;
  std::unique_ptr<PendingLoad> pending_;
  std::unique_ptr<Scene> staging_;
};

}  // namespace platform
