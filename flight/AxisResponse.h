#pragma once
// How one steering axis answers the stick, tilt or keys, as the player set it: a dead zone around
// the centre (the rest of the travel rescaled so full deflection stays full), a gain of 2 to the
// power of the sensitivity setting (-1..1: x0.5 .. x2), and for pitch an optional inversion.
// The defaults leave the axis untouched.
#include <string_view>

namespace flight {

struct AxisResponse {
  float gain = 1;
  float deadZone = 0;  // 0..0.5 of the travel
  bool invert = false;

  // From the stored settings: sensitivity -1..1, dead zone 0..0.5 (both clamped).
  static AxisResponse FromSettings(float sensitivity, float deadZone, bool invert);
  // From the store keys of one axis; an empty invert key never inverts.
  static AxisResponse FromStore(std::string_view sensitivityKey, std::string_view deadZoneKey,
                                std::string_view invertKey = {});

  // The axis value (-1..1) the craft obeys. Values beyond +-1 (scripts) keep their size.
  float Apply(float value) const;
};

}  // namespace flight
