#pragma once
// The player's neutral hold for tilt steering, from the store: the hold when steering starts
// (preset 0, the tilt control's own calibration), a posture preset (sitting, lying on one's back,
// standing) or a calibrated hold. In the gameplay scene it sets the tilt control's neutral when
// the level starts, and Recentre (the pause panel's button) takes the hold of the moment for the
// rest of the level; on the settings page Calibrate stores the hold of the moment.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"
#include "platform/ui/TiltInput.h"

namespace flight {

class TiltNeutral : public platform::Component {
  COMPONENT(TiltNeutral)
 public:
  enum Preset { AtStart = 0, Sitting = 1, Lying = 2, Standing = 3, Calibrated = 4 };
  // Forward tilts of the postures (degrees, top edge down positive): held up towards the face
  // when sitting or standing, held over the face, screen down, when lying.
  static constexpr float kSittingDegrees = -30, kLyingDegrees = 160, kStandingDegrees = -55;

  platform::Ref<platform::TiltInput> tilt;

  // The neutral gravity of a stored preset; lying flat for AtStart.
  static platform::Vector3 PresetHold(int preset);

  void Start() override;
  // Applies the stored neutral to the tilt control.
  void Apply();
  void Recentre();
  void Calibrate();
};

}  // namespace flight
