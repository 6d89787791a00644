/*
 * Resolves the key name once in Awake, then polls that key and the gamepad button each Update to
 * flip the panel. An empty or unknown key name leaves only the button and direct Toggle calls.
 */
#include "platform/ui/HelpOverlay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/KeyNames.h"

namespace platform {

REGISTER_COMPONENT(HelpOverlay) {
  t.Field("panel", &HelpOverlay::panel)
      .Field("key", &HelpOverlay::key)
      .Field("gamepadButton", &HelpOverlay::gamepadButton)
      .Method("Toggle", &HelpOverlay::Toggle);
}

void HelpOverlay::Awake() {
  if (key.empty()) return;
  keyCode_ = KeyNames::Find(key);
  if (!keyCode_) Log::Warning("HelpOverlay on '" + gameObject().Path() + "': unknown key '" + key + "'");
}

void HelpOverlay::Update() {
  EventSystem* events = EventSystem::Find();
  // Typing blocks only the key; the gamepad button still works. Without an event system nothing
  // counts as typing.
  const bool typing = events && events->wantsTextInput();
  if ((keyCode_ && !typing && Input::GetKeyDown(*keyCode_)) ||
      (!gamepadButton.empty() && Input::GetButtonDown(gamepadButton)))
    Toggle();
}

void HelpOverlay::Toggle() {
  if (GameObject* p = panel.get()) p->SetActive(!p->activeSelf());
}

}  // namespace platform
