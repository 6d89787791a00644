#pragma once
// The sun: a directional light shining along its object's forward axis. The first enabled light
// lights the scene; a sky, when there is one, scales it by its day or night intensity.
// Scene fields: color, intensity.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace platform {

class Light : public Component {
  COMPONENT(Light)
 public:
  Color color{1.0f, 0.96f, 0.88f, 1.0f};
  float intensity = 1.0f;

  // The direction the light travels (world).
  Vector3 direction() const;
  // The first enabled light on an active object, or null.
  static Light* sun();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
