/*
 * Decides at start whether the channel gets the notice. If not, the loader scene is requested at
 * once; otherwise the notice is shown and DownHealth is scheduled to load it. Both paths then set
 * the language.
 */
#include "frontend/Healths.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "progress/ChannelSource.h"
#include "progress/LocalizationManager.h"

namespace frontend {

namespace {
constexpr const char* kScene = "health";
constexpr const char* kLoader = "Loading_Start";

// Searches direct children only and returns the first match, or null, which the callers accept as
// "not in this scene".
platform::GameObject* Child(platform::GameObject& parent, std::string_view name) {
  for (platform::Transform* child : parent.transform().children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
  }
  return nullptr;
}
}  // namespace

REGISTER_COMPONENT(Healths) {
  t.Field("health", &Healths::health).Method("DownHealth", &Healths::DownHealth);
}

void Healths::Initialize() {
  if (platform::SceneManager::GetActiveScene().name() != kScene) platform::SceneManager::LoadScene(kScene);
}

bool Healths::NoticeSkipped(std::string_view channel) {
  return channel == "none" || channel == "overseas" || channel == "hwedu";
}

void Healths::Start() {
  const std::string channel = progress::ChannelSource::Get();
  if (NoticeSkipped(channel)) {
    if (health) health->SetActive(false);
    platform::SceneManager::LoadScene(kLoader);
  } else {
    if (health) {
      health->SetActive(true);
      // Both children are set either way, so their saved state in the scene does not matter; a
      // channel matching neither hides both.
      if (platform::GameObject* ov = Child(*health, "ov")) ov->SetActive(channel == "oppo" || channel == "vivo");
      if (platform::GameObject* hwiaa = Child(*health, "hwiaa")) hwiaa->SetActive(channel == "hwiaa");
    }
    Invoke(&Healths::DownHealth, kNoticeSeconds);
  }
  // Every start takes the channel's language again, also over a language the player switched to;
  // the labels follow at once.
  progress::LocalizationManager::SetLangFromChannel();
}

void Healths::DownHealth() { platform::SceneManager::LoadScene(kLoader); }

}  // namespace frontend
