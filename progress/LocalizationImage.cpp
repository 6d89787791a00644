/*
 * Compares the manager's language with the one last applied on each update and, on a difference,
 * swaps the sprite of the image on the same object.
 */
#include "progress/LocalizationImage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "progress/LocalizationManager.h"

namespace progress {

REGISTER_COMPONENT(LocalizationImage) {
  t.Field("zh", &LocalizationImage::zh).Field("en", &LocalizationImage::en).Field("key", &LocalizationImage::key);
}

void LocalizationImage::Start() { Apply(); }

void LocalizationImage::Update() {
  if (LocalizationManager::GetInstance().language != key) Apply();
}

void LocalizationImage::Apply() {
  // Recorded before the image check, so an object without an image does not try again every frame.
  key = LocalizationManager::GetInstance().language;
  platform::Image* image = GetComponent<platform::Image>();
  if (!image) return;
  // Any other language leaves the picture as it is.
  if (key == LocalizationManager::chinese) image->sprite = zh;
  if (key == LocalizationManager::english) image->sprite = en;
}

}  // namespace progress
