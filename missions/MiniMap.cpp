#include "missions/MiniMap.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"

namespace missions {

namespace {
platform::GameObject* Display() {
  // Found by path so that a hidden display can be shown again.
  return platform::SceneManager::GetActiveScene().FindPath(MiniMap::kName);
}
}  // namespace

void MiniMap::Show() {
  if (platform::GameObject* display = Display()) display->SetActive(true);
}

void MiniMap::Hide() {
  if (platform::GameObject* display = Display()) display->SetActive(false);
}

}  // namespace missions
