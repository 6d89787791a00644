#pragma once
// The speed-up button of the flight HUD ("speedup"): x1 -> x2 costs a rewarded video, x2 -> x1 is
// free. The flight model reads the two flags as an engine-power cap of 20 (single) or 40 (double).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "state/FlightState.h"
#include "platform/ui/Sprite.h"

namespace platform {
class Tween;
}

namespace flight {

class SpeedUpToggle : public platform::Component {
  COMPONENT(SpeedUpToggle)
 public:
  static inline bool& singleSpeed = state::FlightState::singleSpeed;
  static inline bool& doubleSpeed = state::FlightState::doubleSpeed;

  int speedUpCounter = 0;  // 0 normal speed, 1 double speed
  platform::Ref<platform::GameObject> buttonSpeedUp;
  std::vector<platform::SpriteHandle> x_1_X2_SpeedUP;  // [0] the x1 face, [1] the x2 face
  platform::Ref<platform::Tween> camAnimOnFastSlow;
  platform::Ref<platform::GameObject> jiaobiao;  // badge on the button

  void Start() override;
  void SpeedUp();

 private:
  void ShowFace(int index);
  void GrantDoubleSpeed();
};

}  // namespace flight
