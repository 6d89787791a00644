/*
 * Keeps lightsOn_ and the animator bool in step by changing both through Set, which Start calls to
 * begin with the lights off.
 */
#include "flight/GearLight.h"

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace flight {

REGISTER_COMPONENT(GearLight) { t.Field("anim", &GearLight::anim); }

void GearLight::Start() {
  if (!anim) anim = GetComponent<platform::Animator>();
  Set(false);
}

void GearLight::Update() {
  // If both keys go down in one frame, V is handled last and wins.
  if (platform::Input::GetKeyDown(platform::KeyCode::C)) Set(true);
  if (platform::Input::GetKeyDown(platform::KeyCode::V)) Set(false);
}

void GearLight::Set(bool on) {
  lightsOn_ = on;
  if (platform::Animator* a = anim) a->SetBool("Lon", on);
}

}  // namespace flight
