/*
 * Drives the gear animation from two keys, with Set keeping gearUp_ and the animator bool equal.
 * GearLight listens to the same keys, so where both are active one press works both.
 */
#include "flight/PA46.h"

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"

namespace flight {

REGISTER_COMPONENT(PA46) { t.Field("anim", &PA46::anim); }

void PA46::Start() {
  if (!anim) anim = GetComponent<platform::Animator>();
  Set(false);
}

void PA46::Update() {
  if (platform::Input::GetKeyDown(platform::KeyCode::C)) Set(true);
  if (platform::Input::GetKeyDown(platform::KeyCode::V)) Set(false);
}

void PA46::Set(bool on) {
  gearUp_ = on;
  if (platform::Animator* a = anim) a->SetBool("Gear", on);
}

}  // namespace flight
