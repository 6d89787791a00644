#pragma once
// Scene-wide fog and ambient light. A scene holds one on any object; without one, the defaults
// below apply (no fog). The ambient colour is used when the scene has no sky (a sky brings its own
// ambient light). Scene fields: fog, fogColor, fogMode (0 linear, 1 exponential, 2 exponential
// squared), fogDensity, fogStartDistance, fogEndDistance, ambientLight.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

enum class FogMode { Linear = 0, Exponential = 1, ExponentialSquared = 2 };

class RenderSettings : public Component {
  COMPONENT(RenderSettings)
 public:
  bool fog = false;
  Color fogColor{0.72f, 0.80f, 0.88f, 1.0f};
  FogMode fogMode = FogMode::ExponentialSquared;
  float fogDensity = 0.01f;
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  Color ambientLight{0.45f, 0.5f, 0.6f, 1.0f};

  // The settings in force: the first enabled component on an active object, or the defaults.
  static const RenderSettings& Current();
  // The component in force, null when the scene has none (write to it to change fog at run time).
  static RenderSettings* Active();

  // How much of a surface at this distance the fog hides, 0..1.
  float FogFactor(float distance) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform
