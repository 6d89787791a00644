/*
 * Picks the fog and ambient settings in force and works out the fog at a distance. Enabled
 * components enter a live list whose first entry wins, and a static default object answers when
 * the list is empty.
 */
#include "platform/render/RenderSettings.h"

#include <cmath>

#include "platform/render/LiveList.h"

namespace platform {
namespace {
LiveList<RenderSettings>& Live() {
  static LiveList<RenderSettings> list;
  return list;
}
}  // namespace

REGISTER_COMPONENT(RenderSettings) {
  t.Field("fog", &RenderSettings::fog)
      .Field("fogColor", &RenderSettings::fogColor)
      .Field("fogMode", &RenderSettings::fogMode)
      .Field("fogDensity", &RenderSettings::fogDensity)
      .Field("fogStartDistance", &RenderSettings::fogStartDistance)
      .Field("fogEndDistance", &RenderSettings::fogEndDistance)
      .Field("ambientLight", &RenderSettings::ambientLight);
}

RenderSettings* RenderSettings::Active() {
  RenderSettings* found = nullptr;
  Live().ForEach([&](RenderSettings& s) {
    if (!found) found = &s;
  });
  return found;
}

const RenderSettings& RenderSettings::Current() {
  if (RenderSettings* active = Active()) return *active;
  static const RenderSettings defaults;
  return defaults;
}

// With density 0.01 and distance 100, the exponential and the squared mode both give 1 - exp(-1),
// about 0.63; nearer than that the squared one is thinner.
float RenderSettings::FogFactor(float distance) const {
  if (!fog) return 0;
  distance = Mathf::Max(distance, 0.0f);
  switch (fogMode) {
    case FogMode::Linear:
      // An empty or reversed range would divide by zero or turn the ramp round, so it becomes a
      // hard step at the end distance.
      if (fogEndDistance <= fogStartDistance) return distance >= fogEndDistance ? 1.0f : 0.0f;
      return Mathf::Clamp01((distance - fogStartDistance) / (fogEndDistance - fogStartDistance));
    case FogMode::Exponential:
      return 1.0f - std::exp(-fogDensity * distance);
    case FogMode::ExponentialSquared:
      return 1.0f - std::exp(-(fogDensity * distance) * (fogDensity * distance));
  }
  return 0;
}

void RenderSettings::OnEnable() { Live().Add(this); }
void RenderSettings::OnDisable() { Live().Remove(this); }

}  // namespace platform
