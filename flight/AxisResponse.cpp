/*
 * Builds an axis response from stored settings, clamped in FromSettings, and applies it in a fixed
 * order: dead zone, gain, inversion.
 */
#include "flight/AxisResponse.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/store/SaveStore.h"

namespace flight {

using platform::Mathf;

AxisResponse AxisResponse::FromSettings(float sensitivity, float deadZone, bool invert) {
  AxisResponse r;
  r.gain = std::exp2(Mathf::Clamp(sensitivity, -1.0f, 1.0f));
  r.deadZone = Mathf::Clamp(deadZone, 0.0f, 0.5f);
  r.invert = invert;
  return r;
}

AxisResponse AxisResponse::FromStore(std::string_view sensitivityKey, std::string_view deadZoneKey,
                                     std::string_view invertKey) {
  const platform::SaveStore& store = platform::SaveStore::Get();
  return FromSettings(store.GetFloat(sensitivityKey), store.GetFloat(deadZoneKey),
                      !invertKey.empty() && store.GetInt(invertKey) == 1);
}

float AxisResponse::Apply(float value) const {
  const float magnitude = Mathf::Abs(value);
  float out = value;
  // With deadZone 0.2 an input of 0.6 gives 0.4 / 0.8 = 0.5, and -0.6 gives -0.5.
  if (deadZone > 0) out = magnitude <= deadZone ? 0.0f : Mathf::Sign(value) * (magnitude - deadZone) / (1 - deadZone);
  if (gain != 1) {
    out *= gain;
    // Gain 2 turns 0.8 into 1.6, cut to 1 here; an input of 3 skips the limit and leaves as 6.
    if (magnitude <= 1) out = Mathf::Clamp(out, -1.0f, 1.0f);
  }
  return invert ? -out : out;
}

}  // namespace flight
