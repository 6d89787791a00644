#pragma once
// Lets a key (and a gamepad button) hold an on-screen button: on the button's object, the key
// going down presses the object as a finger would (its press handlers run: the brake's
// "SetAxisBreakState"), and going up releases it with a click ("C" switches the camera). With
// virtualButton set, the key holds that virtual button instead. Keys are ignored while an input
// field takes typed text, and only act while the object is shown. A key already held when the
// object appears does nothing until it is let go, so the Space that accepts a briefing does not
// also hold the brake that the briefing uncovers.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/input/KeyCode.h"

namespace platform {

class KeyBinding : public Component {
  COMPONENT(KeyBinding)
 public:
  std::string key;            // a key name ("Space"), or empty
  std::string altKey;         // a second key doing the same ("Return"), or empty
  std::string gamepadButton;  // a virtual button the window layer feeds ("Gamepad B"), or empty
  std::string virtualButton;  // when set, held instead of pressing the object
  int action = 0;             // the number of the bindable action it is, for the player's own keys (0: none)

  // Other keys and gamepad button, as the player chose them.
  void SetKeys(std::string newKey, std::string newAltKey, std::string newGamepadButton);

  bool held() const { return held_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void ResolveKeys();
  bool Pressed() const;
  void Down();
  void Up(bool click);

  std::optional<KeyCode> keyCode_, altKeyCode_;
  bool held_ = false;
  bool armed_ = true;  // false while a key held since before the object appeared is still down
  int pointerId_ = 0;
};

}  // namespace platform
