/*
 * Eases the rig toward its target once per frame or once per fixed step; followInFixedStep decides
 * which of the two callbacks calls Follow. Start seeds up_ from the rig's own orientation, and
 * Follow then moves the position, blends up_ and turns the rotation, carrying up_ over to the next
 * call.
 */
#include "platform/core/AutoFollowCameraRig.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

REGISTER_COMPONENT(AutoFollowCameraRig) {
  t.Field("target", &AutoFollowCameraRig::target)
      .Field("autoTargetPlayer", &AutoFollowCameraRig::autoTargetPlayer)
      .Field("moveSpeed", &AutoFollowCameraRig::moveSpeed)
      .Field("turnSpeed", &AutoFollowCameraRig::turnSpeed)
      .Field("rollSpeed", &AutoFollowCameraRig::rollSpeed)
      .Field("followTilt", &AutoFollowCameraRig::followTilt)
      .Field("followInFixedStep", &AutoFollowCameraRig::followInFixedStep);
}

void AutoFollowCameraRig::Start() { up_ = transform().up(); }

void AutoFollowCameraRig::FixedUpdate() {
  if (followInFixedStep) Follow(Time::deltaTime());
}

void AutoFollowCameraRig::LateUpdate() {
  if (!followInFixedStep) Follow(Time::deltaTime());
}

void AutoFollowCameraRig::Follow(float dt) {
  if (!target && autoTargetPlayer)
    if (GameObject* player = GameObject::FindWithTag("Player")) target = &player->transform();
  Transform* t = target.get();
  if (!t || dt <= 0) return;

  Transform& rig = transform();
  // The share is taken of what remains: with dt 0.02 and moveSpeed 3 the rig covers 6% of the
  // current gap, so it slows as it closes in.
  rig.SetPosition(Vector3::Lerp(rig.position(), t->position(), dt * moveSpeed));

  Vector3 forward = t->forward();
  if (!followTilt) forward.y = 0;
  if (forward.sqrMagnitude() < 1e-8f) return;  // target points straight up: keep the heading
  forward.Normalize();

  const Vector3 wantedUp = rollSpeed > 0 ? t->up() : Vector3::up();
  // With rollSpeed 0 the share is 1, which puts up_ at world up in a single call.
  up_ = Vector3::Lerp(up_, wantedUp, rollSpeed > 0 ? dt * rollSpeed : 1.0f).normalized();
  // A unit vector has squared length 1, so less than 0.5 means the blend had no direction left, as
  // when two opposite ups cancel out.
  if (up_.sqrMagnitude() < 0.5f) up_ = Vector3::up();
  rig.SetRotation(Quaternion::Slerp(rig.rotation(), Quaternion::LookRotation(forward, up_), dt * turnSpeed));
}

}  // namespace platform
