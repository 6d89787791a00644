/*
 * Switches between normal and double speed by flipping two shared flags together with the button
 * face, the camera tween and the badge. SpeedUp branches on speedUpCounter: from 0 it only asks
 * for a video, and GrantDoubleSpeed makes the switch when the callback runs; from 1 it switches
 * back at once.
 */
#include "flight/SpeedUpToggle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/ui/Image.h"
#include "services/Constant.h"

namespace flight {


REGISTER_COMPONENT(SpeedUpToggle) {
  t.Field("speedUpCounter", &SpeedUpToggle::speedUpCounter)
      .Field("buttonSpeedUp", &SpeedUpToggle::buttonSpeedUp)
      .Field("x_1_X2_SpeedUP", &SpeedUpToggle::x_1_X2_SpeedUP)
      .Field("camAnimOnFastSlow", &SpeedUpToggle::camAnimOnFastSlow)
      .Field("jiaobiao", &SpeedUpToggle::jiaobiao)
      .Method("SpeedUp", &SpeedUpToggle::SpeedUp);
}

void SpeedUpToggle::Start() {
  // The flags live in FlightState, not in this object, so a double speed left from an earlier
  // flight has to be cleared here.
  speedUpCounter = 0;
  singleSpeed = false;
  doubleSpeed = false;
}

void SpeedUpToggle::ShowFace(int index) {
  if (!buttonSpeedUp || index >= static_cast<int>(x_1_X2_SpeedUP.size())) return;
  if (auto* image = buttonSpeedUp->GetComponent<platform::Image>()) image->sprite = x_1_X2_SpeedUP[static_cast<size_t>(index)];
}

void SpeedUpToggle::SpeedUp() {
  if (speedUpCounter == 0) {
    services::Constant* bridge = services::Constant::instance;
    if (!bridge) {
      platform::Log::Warning("speed-up: no host bridge in the scene, no video can be offered");
      return;
    }
    // The host may answer long after this call; the toggle may be gone by then.
    platform::Ref<SpeedUpToggle> self = this;
    // The counter stays 0 until the callback runs, so a press before then asks for a video again.
    bridge->openVideo([self] {
      if (SpeedUpToggle* toggle = self) toggle->GrantDoubleSpeed();
    });
  } else if (speedUpCounter == 1) {
    singleSpeed = true;
    doubleSpeed = false;
    ShowFace(0);
    speedUpCounter = 0;
    if (camAnimOnFastSlow) camAnimOnFastSlow->PlayBackwards();
    if (jiaobiao) jiaobiao->SetActive(true);
  }
}

void SpeedUpToggle::GrantDoubleSpeed() {
  doubleSpeed = true;
  singleSpeed = false;
  ShowFace(1);
  speedUpCounter = 1;
  if (camAnimOnFastSlow) camAnimOnFastSlow->Play();
  if (jiaobiao) jiaobiao->SetActive(false);
}

}  // namespace flight
