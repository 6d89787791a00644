/*
 * Turns the craft's control surfaces to follow the pilot's roll, pitch and yaw. Start finds the
 * flight model and records each surface's rest rotation; Update then eases each surface towards
 * that rest pose plus a deflection. The rest rotation must be taken before the first Update moves
 * anything, since every goal is built on it. The codec below loads a surface from JSON and rebinds
 * its transform when the component is cloned.
 */
#include "flight/AeroplaneControlSurfaceAnimator.h"

#include "flight/AeroplaneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/EnumByName.h"

namespace flight {

REGISTER_COMPONENT(AeroplaneControlSurfaceAnimator) {
  t.Field("m_Smoothing", &AeroplaneControlSurfaceAnimator::m_Smoothing)
      .Field("m_ControlSurfaces", &AeroplaneControlSurfaceAnimator::m_ControlSurfaces);
}

void AeroplaneControlSurfaceAnimator::Start() {
  m_Plane = GetComponent<AeroplaneController>();
  // The component may sit on a child part of the craft, so the search widens to the parents; if
  // that fails too, Update does nothing.
  if (!m_Plane) m_Plane = gameObject().GetComponentInParent<AeroplaneController>();
  for (ControlSurface& s : m_ControlSurfaces)
    if (platform::Transform* t = s.transform) s.originalLocalRotation = t->localRotation();
}

void AeroplaneControlSurfaceAnimator::Update() {
  const AeroplaneController* plane = m_Plane;
  if (!plane) return;
  const float roll = plane->RollInput(), pitch = plane->PitchInput(), yaw = plane->YawInput();
  // Share of the remaining turn covered this frame: a smoothing of 6 at 1/60 s gives 0.1. A zero
  // time step leaves the surfaces where they are.
  const float k = m_Smoothing * platform::Time::deltaTime();
  using Type = ControlSurface::Type;
  for (const ControlSurface& s : m_ControlSurfaces) {
    platform::Transform* t = s.transform;
    if (!t) continue;
    platform::Vector3 euler;
    switch (s.type) {
      case Type::Aileron: euler = {s.amount * roll, 0, 0}; break;
      case Type::Elevator: euler = {-(s.amount * pitch), 0, 0}; break;
      case Type::Rudder: euler = {0, s.amount * yaw, 0}; break;
      // The paired tail surfaces mix two inputs: with amount 10, yaw 0.5 and pitch 0.2, this one
      // turns by 3 and the positive one by 7.
      case Type::RuddervatorNegative: euler = {0, 0, s.amount * (yaw - pitch)}; break;
      case Type::RuddervatorPositive: euler = {0, 0, s.amount * (yaw + pitch)}; break;
    }
    // Built from the rest rotation, not the current one, so deflections never add up over frames.
    // Multiplying on the right turns the surface about its own rest axes.
    const platform::Quaternion goal = s.originalLocalRotation * platform::Quaternion::Euler(euler);
    t->SetLocalRotation(platform::Quaternion::Slerp(t->localRotation(), goal, k));
  }
}

}  // namespace flight

using Surface = flight::AeroplaneControlSurfaceAnimator::ControlSurface;

bool platform::FieldCodec<Surface>::Load(const platform::Json& j, Surface& out, platform::LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a control surface object, got " + platform::JsonTypeName(j));
    return false;
  }
  // Reset first so that absent members get known values; a surface left without a transform is
  // skipped by both Start and Update.
  out.amount = 0;
  out.type = Surface::Type::Aileron;
  out.transform = nullptr;
  bool ok = true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& key = it.key();
    if (key == "transform") {
      ok = platform::FieldCodec<platform::Ref<platform::Transform>>::Load(it.value(), out.transform, ctx) && ok;
    } else if (key == "amount") {
      ok = platform::FieldCodec<float>::Load(it.value(), out.amount, ctx) && ok;
    } else if (key == "type") {
      ok = platform::LoadEnumByName(it.value(), out.type,
                                    {"Aileron", "Elevator", "Rudder", "RuddervatorNegative", "RuddervatorPositive"},
                                    ctx) &&
           ok;
    } else {
      ctx.Error("unknown member '" + key + "' of a control surface");
      ok = false;
    }
  }
  return ok;
}

// The plain copy leaves the clone pointing at the source's transform, so the reference codec must
// run after it to set that member for the clone.
void platform::FieldCodec<Surface>::Clone(const Surface& from, Surface& to, const platform::CloneContext& ctx) {
  to = from;
  platform::FieldCodec<platform::Ref<platform::Transform>>::Clone(from.transform, to.transform, ctx);
}
