/*
 * Turns two input axes into a camera-relative move of a rigid body in each physics step, then into
 * a heading and a lean. Start fixes the body and the first heading; FixedUpdate keeps that heading
 * in `characterRotation`, apart from the leaning pose it writes to the transform.
 */
#include "missions/parachutecontroller.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace missions {

using platform::Quaternion;
using platform::Vector3;

REGISTER_COMPONENT(parachutecontroller) {
  using P = parachutecontroller;
  t.Field("moveSpeed", &P::moveSpeed)
      .Field("controller", &P::controller)
      .Field("smooth", &P::smooth)
      .Field("tiltAngle", &P::tiltAngle)
      .Field("horizontal", &P::horizontal)
      .Field("vertical", &P::vertical);
}

void parachutecontroller::Start() {
  if (!controller) controller = GetComponent<platform::Rigidbody>();
  characterRotation = transform().rotation();
}

void parachutecontroller::FixedUpdate() {
  horizontal = platform::Input::GetAxis("Mouse X");
  vertical = platform::Input::GetAxis("Mouse Y");
  Vector3 f = Vector3::forward();
  if (platform::Camera* camera = platform::Camera::main()) f = camera->transform().forward();
  f.y = 0;
  // A camera looking straight down leaves no horizontal part to normalise, so world forward stands
  // in.
  f = f.sqrMagnitude() > 1e-8f ? f.normalized() : Vector3::forward();
  // A quarter turn of f about the vertical: forward (0, 0, 1) gives right (1, 0, 0).
  const Vector3 r{f.z, 0, -f.x};
  const Vector3 move = (r * horizontal + f * vertical) * moveSpeed;
  const float dt = platform::Time::fixedDeltaTime();
  if (controller) controller->MovePosition(controller->position() + move * dt);

  // Halved when both axes are in use, because their sizes are added below: (1 + 1) * 1.5 leans 3
  // degrees, the same as 1 * 3 on one axis.
  tiltAngle = horizontal != 0 && vertical != 0 ? 1.5f : 3.0f;
  const Quaternion tilt = Quaternion::AngleAxis((std::fabs(vertical) + std::fabs(horizontal)) * tiltAngle, Vector3::right());
  // A zero move has no direction to look along, so heading and pose are then left alone.
  if (move.sqrMagnitude() > 0) {
    // Turned from the last heading, not from the leaning pose, so the lean stays the tilt angle
    // instead of adding up step after step.
    characterRotation = Quaternion::Slerp(characterRotation, Quaternion::LookRotation(move, Vector3::up()), dt * smooth);
    transform().SetRotation(characterRotation * tilt);
  }
}

}  // namespace missions
