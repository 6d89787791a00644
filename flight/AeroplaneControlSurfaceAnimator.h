#pragma once
// Moves the craft's ailerons, elevators, rudders and ruddervators with the flight model's roll,
// pitch and yaw inputs. Each surface turns about one of its own axes by its amount (degrees at
// full input; a negative amount turns it the other way, as the left aileron needs) and eases
// there with m_Smoothing. The flight model is the nearest one on its object or above it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Quaternion.h"

namespace flight {

class AeroplaneController;

class AeroplaneControlSurfaceAnimator : public platform::Component {
  COMPONENT(AeroplaneControlSurfaceAnimator)
 public:
  struct ControlSurface {
    // Aileron and Elevator turn about x, Rudder about y, ruddervators about z.
    enum class Type { Aileron, Elevator, Rudder, RuddervatorNegative, RuddervatorPositive };
    platform::Ref<platform::Transform> transform;
    float amount = 0;
    Type type = Type::Aileron;
    platform::Quaternion originalLocalRotation;  // taken when the animator starts
  };

  float m_Smoothing = 5;
  std::vector<ControlSurface> m_ControlSurfaces;
  platform::Ref<AeroplaneController> m_Plane;

  void Start() override;
  void Update() override;
};

}  // namespace flight

// In scene files: {"transform": "Tail/Rudder", "amount": -25, "type": "Rudder"}.
template <>
struct platform::FieldCodec<flight::AeroplaneControlSurfaceAnimator::ControlSurface> {
  static bool Load(const platform::Json& j, flight::AeroplaneControlSurfaceAnimator::ControlSurface& out,
                   platform::LoadContext& ctx);
  static void Clone(const flight::AeroplaneControlSurfaceAnimator::ControlSurface& from,
                    flight::AeroplaneControlSurfaceAnimator::ControlSurface& to, const platform::CloneContext& ctx);
};
