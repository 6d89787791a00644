#pragma once
// The instruments: the cockpit view's four round gauges, whose needles and readouts show the
// craft's speed (km/h, a full sweep of 270 degrees for 600), its height above the sea (m, one
// turn of the needle per 1000), its heading (degrees clockwise from north, the needle pointing
// it) and the throttle (per cent of the bar's travel, 270 degrees for 100); the HUD's speed
// readout is one with only its speed text set.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Text;
}

namespace flight {

class AeroplaneController;

class FlightInstruments : public platform::Component {
  COMPONENT(FlightInstruments)
 public:
  platform::Ref<AeroplaneController> craft;
  platform::Ref<platform::GameObject> speedNeedle, altitudeNeedle, headingNeedle, throttleNeedle;
  platform::Ref<platform::Text> speedText, altitudeText, headingText, throttleText;

  static constexpr float kSweep = 270;       // degrees of a full-scale needle
  static constexpr float kSpeedScale = 600;  // km/h at full scale

  void Update() override;

  // Needle turns (degrees, clockwise, 0 up) for the readings.
  static float SpeedNeedle(float kmh);
  static float AltitudeNeedle(float metres);
  static float ThrottleNeedle(float fraction);
};

}  // namespace flight
