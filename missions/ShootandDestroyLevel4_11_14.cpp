/*
 * Turns one forward ray per frame into the state of the missile button, the on-screen marker, the
 * alarm and the hint, and launches a missile when the button reports a press. Start decides from
 * the level's row whether any of this runs. Update and FireMissile do not call each other: they
 * meet through the button, which Arm makes pressable. The alarm, the launch and the hint each have
 * a flag or counter that is closed on use and reopened by a delayed call.
 */
#include "missions/ShootandDestroyLevel4_11_14.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "services/Constant.h"

namespace missions {

using platform::GameObject;
using platform::Vector3;

REGISTER_COMPONENT(ShootandDestroyLevel4_11_14) {
  using S = ShootandDestroyLevel4_11_14;
  t.Field("missileButton", &S::missileButton)
      .Field("imageHighlighted", &S::imageHighlighted)
      .Field("imageSimple", &S::imageSimple)
      .Field("imageOfDetection", &S::imageOfDetection)
      .Field("FireItem", &S::FireItem)
      .Field("soundOfMissile", &S::soundOfMissile)
      .Field("alarmingTune", &S::alarmingTune)
      .Field("audioSource", &S::audioSource)
      .Field("_instruction_Text", &S::_instruction_Text)
      .Field("panelInstructions", &S::panelInstructions)
      .Method("FireMissile", &S::FireMissile)
      .Method("IntstructFunc", &S::IntstructFunc)
      .Method("TextInstructions", &S::TextInstructions)
      .Method("TextInstructionsRemove", &S::TextInstructionsRemove)
      .Method("ControlSoundAlaram", &S::ControlSoundAlaram)
      .Method("ControlMissileInst", &S::ControlMissileInst);
}

void ShootandDestroyLevel4_11_14::Start() {
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
  const progress::LevelRow* row = progress::LevelTable::Row(levelNoOpen);
  // A level without a row counts as no missile level, which leaves Update and FireMissile without
  // effect.
  missileLevel_ = row && row->counter == progress::Counter::MissileHit;
  if (!audioSource) audioSource = GetComponent<platform::AudioSource>();
  controlSound = false;
  missileFireControl = false;
}

void ShootandDestroyLevel4_11_14::Update() {
  if (!missileLevel_) return;
  hit = {};
  if (!platform::Physics::Raycast(transform().position(), transform().forward(), hit, kSightRange)) {
    if (imageOfDetection) imageOfDetection->SetActive(false);
    Arm(false);
    return;
  }
  // Only a miss disarms: a ray that ends on some other object returns here and leaves button and
  // marker as the last frame set them.
  if (!hit.collider || !hit.collider->gameObject().TagContains("SpikeBall")) return;
  // The first frame on target uses up the one hint; count returns to 1 when the panel closes 5 s
  // later, so a target held in line brings the hint back then.
  if (count > 0) {
    IntstructFunc();
    count -= 1;
  }
  Arm(true);
  if (imageOfDetection) {
    imageOfDetection->SetActive(true);
    if (GameObject* target = GameObject::FindWithTag("enemy")) PlaceMarkerOver(*target);
  }
  // While the target stays in line the clip starts again about every 0.3 s, not on each frame.
  if (!controlSound) {
    if (audioSource && alarmingTune) audioSource->PlayOneShot(alarmingTune, 0.9f);
    controlSound = true;
    Invoke(&ShootandDestroyLevel4_11_14::ControlSoundAlaram, 0.3f);
  }
}

void ShootandDestroyLevel4_11_14::Arm(bool armed) {
  if (!missileButton) return;
  missileButton->interactable = armed;
  if (auto* picture = missileButton->GetComponent<platform::Image>()) picture->sprite = armed ? imageHighlighted : imageSimple;
}

void ShootandDestroyLevel4_11_14::PlaceMarkerOver(const GameObject& target) {
  platform::Camera* camera = platform::Camera::main();
  auto* rect = imageOfDetection->GetComponent<platform::RectTransform>();
  if (!camera || !rect) return;
  const Vector3 screen = camera->WorldToScreenPoint(target.transform().position());
  const platform::Canvas* canvas = platform::Canvas::RootCanvasOf(*imageOfDetection);
  // Screen pixels are divided by the canvas scale to give canvas units: x = 960 at a scale of 1.5
  // becomes 640. A missing canvas or a scale of 0 falls back to 1, which avoids a division by
  // zero.
  const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
  rect->anchorMin = {0, 0};
  rect->anchorMax = {0, 0};
  rect->anchoredPosition = platform::Vector2{screen.x, screen.y} / scale;
}

void ShootandDestroyLevel4_11_14::FireMissile(std::string name) {
  // The sight is not tested again here; whether a target is in line is carried by the button's
  // interactable flag alone.
  if (name != "fire" || !missileLevel_ || missileFireControl) return;
  if (audioSource && soundOfMissile) audioSource->PlayOneShot(soundOfMissile, 0.9f);
  if (!FireItem.empty() && FireItem[0]) {
    if (GameObject* missile = platform::Instantiate(*FireItem[0], transform().position(), transform().rotation()))
      missile->SetActive(true);
  }
  missileFireControl = true;
  Invoke(&ShootandDestroyLevel4_11_14::ControlMissileInst, kRelaunchDelay);
  if (services::Constant* bridge = services::Constant::instance) bridge->wuchu();
}

void ShootandDestroyLevel4_11_14::IntstructFunc() {
  // This hint exists in English only.
  if (_instruction_Text) _instruction_Text->text = "Tap missile button to destroy the target..";
  Invoke(&ShootandDestroyLevel4_11_14::TextInstructions, 0.2f);
  Invoke(&ShootandDestroyLevel4_11_14::TextInstructionsRemove, 5.0f);
}

void ShootandDestroyLevel4_11_14::TextInstructions() {
  if (panelInstructions) panelInstructions->SetActive(true);
}

void ShootandDestroyLevel4_11_14::TextInstructionsRemove() {
  if (panelInstructions) panelInstructions->SetActive(false);
  count = 1;
}

void ShootandDestroyLevel4_11_14::ControlSoundAlaram() { controlSound = false; }
void ShootandDestroyLevel4_11_14::ControlMissileInst() { missileFireControl = false; }

}  // namespace missions
