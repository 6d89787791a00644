#pragma once
// Keyboard and gamepad steering on the same axes as the on-screen controls: arrows or A/D roll
// ("Mouse X"), arrows or W/S pitch ("Mouse Y", up is +1 like the joystick pushed up), Q/E yaw
// ("Horizontal"); the gamepad's left stick rolls and pitches, its right stick or shoulder buttons
// yaw ("Gamepad LX", "Gamepad LY", "Gamepad RX", "Gamepad LB", "Gamepad RB" as the window layer
// feeds them, dead zone applied), and "Gamepad Back" is the back key.
// An axis is written while its keys or stick are in use and set to 0 once when they are let go,
// so the on-screen controls keep the axes the rest of the time. The throttle and the buttons
// are bound in the scene (ThrottleBarBinding, KeyBinding). Add it after the input module.
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/input/KeyCode.h"

namespace platform {

class DesktopBindings : public EngineModule {
 public:
  DesktopBindings();

  std::string rollAxis = "Mouse X";
  std::string pitchAxis = "Mouse Y";
  std::string yawAxis = "Horizontal";
  // The keys of each direction (the player may choose others) and the rudder's shoulder buttons.
  std::vector<KeyCode> rollRightKeys{KeyCode::Right, KeyCode::D}, rollLeftKeys{KeyCode::Left, KeyCode::A};
  std::vector<KeyCode> pitchUpKeys{KeyCode::Up, KeyCode::W}, pitchDownKeys{KeyCode::Down, KeyCode::S};
  std::vector<KeyCode> yawRightKeys{KeyCode::E}, yawLeftKeys{KeyCode::Q};
  std::string yawRightButton = "Gamepad RB", yawLeftButton = "Gamepad LB";

  void BeginFrame() override;

 private:
  struct Drive {
    bool active = false;
  };
  void Apply(const std::string& axis, float value, Drive& drive);

  Drive roll_, pitch_, yaw_;
};

}  // namespace platform
