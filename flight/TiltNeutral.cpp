/*
 * Turns the stored tilt preset into a neutral gravity vector and hands it to the tilt control.
 * Start and Calibrate both end in Apply, which reads the store afresh, so a new hold must be
 * stored before Apply runs. Recentre goes straight to the control and stores nothing.
 */
#include "flight/TiltNeutral.h"

#include "platform/input/Input.h"
#include "platform/input/TiltCalibration.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"

namespace flight {

namespace keys = progress::keys;
using platform::TiltCalibration;
using platform::Vector3;

REGISTER_COMPONENT(TiltNeutral) {
  t.Field("tilt", &TiltNeutral::tilt)
      .Method("Apply", &TiltNeutral::Apply)
      .Method("Recentre", &TiltNeutral::Recentre)
      .Method("Calibrate", &TiltNeutral::Calibrate);
}

Vector3 TiltNeutral::PresetHold(int preset) {
  const platform::SaveStore& store = platform::SaveStore::Get();
  switch (preset) {
    case Sitting:
      return TiltCalibration::HoldAt(kSittingDegrees);
    case Lying:
      return TiltCalibration::HoldAt(kLyingDegrees);
    case Standing:
      return TiltCalibration::HoldAt(kStandingDegrees);
    case Calibrated:
      return {store.GetFloat(keys::tiltNeutralX), store.GetFloat(keys::tiltNeutralY), store.GetFloat(keys::tiltNeutralZ)};
    default:
      return {0, 0, -1};
  }
}

void TiltNeutral::Start() { Apply(); }

void TiltNeutral::Apply() {
  platform::TiltInput* input = tilt;
  if (!input) return;
  const int preset = platform::SaveStore::Get().GetInt(keys::tiltPreset);
  // The range and the length are both tested below: preset 9 yields {0, 0, -1}, whose length 1
  // passes, while preset 4 with three stored zeros has length 0.
  const Vector3 hold = PresetHold(preset);
  // An unknown preset, or a calibration that was never taken, keeps the control's own.
  if (preset <= AtStart || preset > Calibrated || hold.magnitude() < 0.1f) {
    // The flag serves a control that is enabled later; one already active is calibrated at once.
    input->calibrateOnEnable = true;
    if (input->isActiveAndEnabled()) input->Calibrate();
    return;
  }
  input->calibrateOnEnable = false;
  input->SetNeutral(hold);
}

void TiltNeutral::Recentre() {
  if (platform::TiltInput* input = tilt) input->Recentre();
}

void TiltNeutral::Calibrate() {
  const Vector3 g = platform::Input::acceleration();
  if (g.magnitude() < 0.1f) return;  // no accelerometer: nothing to take
  platform::SaveStore& store = platform::SaveStore::Get();
  store.SetFloat(keys::tiltNeutralX, g.x);
  store.SetFloat(keys::tiltNeutralY, g.y);
  store.SetFloat(keys::tiltNeutralZ, g.z);
  // Written before Apply, which would otherwise still follow the previous preset.
  store.SetInt(keys::tiltPreset, Calibrated);
  Apply();
}

}  // namespace flight
