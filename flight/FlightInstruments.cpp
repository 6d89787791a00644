/*
 * Reads the craft once per frame and shows its speed, height, heading and throttle on needles and
 * text. Update takes the raw values from the AeroplaneController, the static needle functions turn
 * them into clockwise angles, and Turn and Show write the results. Both skip a target that is not
 * set, so an instance may drive any subset of the gauges. Needles get the unrounded values, the
 * texts whole numbers.
 */
#include "flight/FlightInstruments.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "flight/AeroplaneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace flight {

using platform::Mathf;

REGISTER_COMPONENT(FlightInstruments) {
  t.Field("craft", &FlightInstruments::craft)
      .Field("speedNeedle", &FlightInstruments::speedNeedle)
      .Field("altitudeNeedle", &FlightInstruments::altitudeNeedle)
      .Field("headingNeedle", &FlightInstruments::headingNeedle)
      .Field("throttleNeedle", &FlightInstruments::throttleNeedle)
      .Field("speedText", &FlightInstruments::speedText)
      .Field("altitudeText", &FlightInstruments::altitudeText)
      .Field("headingText", &FlightInstruments::headingText)
      .Field("throttleText", &FlightInstruments::throttleText);
}

namespace {

// A scale starts at the lower left (-135 degrees) and runs clockwise.
constexpr float kStart = -FlightInstruments::kSweep / 2;

void Turn(platform::GameObject* needle, float clockwise) {
  // The UI turns counter-clockwise for positive z.
  if (needle) needle->transform().SetLocalRotation(platform::Quaternion::Euler(0, 0, -clockwise));
}

void Show(platform::Text* text, const std::string& value) {
  // The text is written only when it differs, so a steady reading does not touch the label each
  // frame.
  if (text && text->text != value) text->text = value;
}

}  // namespace

float FlightInstruments::SpeedNeedle(float kmh) {
  // 0 km/h gives -135, 300 gives 0 (straight up) and 600 gives 135; the clamp holds the needle at
  // the end of the scale beyond that.
  return kStart + Mathf::Clamp01(kmh / kSpeedScale) * kSweep;
}

float FlightInstruments::AltitudeNeedle(float metres) {
  const float turns = metres / 1000.0f;
  // Keeps only the part of a turn: 1250 m gives 0.25 and so 90 degrees. Using floor keeps heights
  // below zero in range too: -250 m gives 0.75, or 270 degrees.
  return (turns - std::floor(turns)) * 360.0f;
}

float FlightInstruments::ThrottleNeedle(float fraction) { return kStart + Mathf::Clamp01(fraction) * kSweep; }

void FlightInstruments::Update() {
  AeroplaneController* plane = craft.get();
  if (!plane) return;
  // Backward motion reads as zero. The factor 3.6 turns m/s into km/h, so 50 becomes 180.
  const float kmh = Mathf::Max(plane->ForwardSpeed(), 0.0f) * 3.6f;
  const float metres = plane->transform().position().y;
  const platform::Vector3 forward = plane->transform().forward();
  // With x before z the angle is 0 along +z and 90 along +x. The result runs from -180 to 180,
  // hence the shift of negative values: -90 becomes 270.
  float heading = std::atan2(forward.x, forward.z) * Mathf::Rad2Deg;
  if (heading < 0) heading += 360;
  const float throttle = Mathf::Clamp01(plane->Throttle());

  Turn(speedNeedle.get(), SpeedNeedle(kmh));
  Turn(altitudeNeedle.get(), AltitudeNeedle(metres));
  Turn(headingNeedle.get(), heading);
  Turn(throttleNeedle.get(), ThrottleNeedle(throttle));
  Show(speedText.get(), std::to_string(static_cast<int>(std::lround(kmh))) + " km/h");
  Show(altitudeText.get(), std::to_string(static_cast<int>(std::lround(metres))) + " m");
  // Rounding can reach 360, as from 359.6; the remainder shows that as 000.
  const int degrees = static_cast<int>(std::lround(heading)) % 360;
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%03d", degrees);
  Show(headingText.get(), buffer);
  Show(throttleText.get(), std::to_string(static_cast<int>(std::lround(throttle * 100))) + " %");
}

}  // namespace flight
