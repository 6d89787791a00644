/*
 * Starts an asynchronous scene load and, once per frame, copies its progress to a bar and a text.
 */
#include "frontend/StartMenuLoading.h"

#include "platform/core/Mathf.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/SceneManager.h"

namespace frontend {

REGISTER_COMPONENT(StartMenuLoading) {
  t.Field("sceneIndex", &StartMenuLoading::sceneIndex)
      .Field("loadingImage", &StartMenuLoading::loadingImage)
      .Field("loadingText", &StartMenuLoading::loadingText);
}

void StartMenuLoading::Start() { StartCoroutine(Load()); }

platform::Routine StartMenuLoading::Load() {
  std::shared_ptr<platform::AsyncOperation> load = platform::SceneManager::LoadSceneAsync(sceneIndex);
  // A null operation skips the loop, leaving bar and text untouched.
  while (load && !load->isDone()) {
    const float progress = platform::Mathf::Clamp01(load->progress());
    if (loadingImage) loadingImage->fillAmount = progress;
    // Progress 0.5 fills half the bar and reads "50%".
    if (loadingText) loadingText->text = platform::NumberFormat::Fixed(progress * 100.0f, 0) + "%";
    // Without this yield the loop would spin inside one frame.
    co_await platform::NextFrame{};
  }
}

}  // namespace frontend
