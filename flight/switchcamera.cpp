/*
 * Starts on the main camera and swaps the two enabled flags at each press of C.
 */
#include "flight/switchcamera.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace flight {

REGISTER_COMPONENT(switchcamera) {
  t.Field("cameraMain", &switchcamera::cameraMain).Field("camera3rd", &switchcamera::camera3rd);
}

void switchcamera::Start() {
  if (cameraMain) cameraMain->SetEnabled(true);
  if (camera3rd) camera3rd->SetEnabled(false);
}

void switchcamera::Update() {
  // With either camera unset the key does nothing, so the only view cannot be switched off.
  if (!platform::Input::GetKeyDown(platform::KeyCode::C) || !cameraMain || !camera3rd) return;
  if (cameraMain->enabled()) {
    // On before off, so there is no moment with neither enabled.
    camera3rd->SetEnabled(true);
    cameraMain->SetEnabled(false);
  } else if (camera3rd->enabled()) {
    cameraMain->SetEnabled(true);
    camera3rd->SetEnabled(false);
  }
}

}  // namespace flight
