/*
 * Merges the scene's default bindings with the player's stored choices and pushes the result into
 * the desktop bindings, the throttle bar bindings and the on-screen buttons. Steering and throttle
 * are written on each Apply, the buttons only where the merged binding differs from the default.
 * The table lives just for one Apply, so choices stored afterwards need another call.
 */
#include "frontend/BindingOverrides.h"

#include "frontend/BindingTable.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/DesktopBindings.h"
#include "platform/ui/KeyBinding.h"
#include "platform/ui/KeyNames.h"
#include "platform/ui/ThrottleBarBinding.h"

namespace frontend {

REGISTER_COMPONENT(BindingOverrides) {
  t.Field("defaultKeys", &BindingOverrides::defaultKeys)
      .Field("defaultPads", &BindingOverrides::defaultPads)
      .Field("groups", &BindingOverrides::groups)
      .Method("Apply", &BindingOverrides::Apply);
}

namespace {

// Names that KeyNames can't resolve are dropped, so the list may be shorter than b.keys, or empty.
std::vector<platform::KeyCode> Codes(const Binding& b) {
  std::vector<platform::KeyCode> out;
  for (const std::string& name : b.keys)
    if (auto code = platform::KeyNames::Find(name)) out.push_back(*code);
  return out;
}

}  // namespace

// Before the buttons' own bindings wake, so that none acts on a key it is about to lose.
void BindingOverrides::Awake() { Apply(); }

void BindingOverrides::Apply() {
  BindingTable table(defaultKeys, defaultPads, groups);
  table.LoadOverrides();
  // Without a current engine the steering keys are skipped, but the scene's bindings below are
  // still set.
  if (platform::Engine::HasCurrent()) {
    if (auto* desk = platform::Engine::Current().FindModule<platform::DesktopBindings>()) {
      desk->pitchUpKeys = Codes(table.Effective(NoseDown));  // the stick pushed up lowers the nose
      desk->pitchDownKeys = Codes(table.Effective(NoseUp));
      desk->rollLeftKeys = Codes(table.Effective(RollLeft));
      desk->rollRightKeys = Codes(table.Effective(RollRight));
      desk->yawLeftKeys = Codes(table.Effective(YawLeft));
      desk->yawRightKeys = Codes(table.Effective(YawRight));
      desk->yawLeftButton = table.Effective(YawLeft).pad;
      desk->yawRightButton = table.Effective(YawRight).pad;
    }
  }
  platform::Scene* scene = gameObject().scene();
  if (!scene) return;
  for (platform::GameObject* g : scene->FindAll([](platform::GameObject& o) {
         return o.GetComponent<platform::KeyBinding>() || o.GetComponent<platform::ThrottleBarBinding>();
       })) {
    // An object may carry both components, so this branch doesn't end the pass.
    if (auto* throttle = g->GetComponent<platform::ThrottleBarBinding>()) {
      throttle->SetKeys(table.Effective(ThrottleUp).keys, table.Effective(ThrottleDown).keys,
                        table.Effective(ThrottleCut).keys, table.Effective(ThrottleCut).pad);
    }
    auto* binding = g->GetComponent<platform::KeyBinding>();
    // An action outside 1..count, such as 0, has no table entry; that button keeps its own
    // bindings.
    if (!binding || binding->action < 1 || binding->action > table.count()) continue;
    const Binding b = table.Effective(binding->action);
    const Binding& d = table.Default(binding->action);
    if (b.keys == d.keys && b.pad == d.pad) continue;  // as the scene has it
    // Two key slots are filled and further keys are left out. With default "Up W" and the choice
    // "K" this passes "K" and "", which replaces both defaults.
    binding->SetKeys(b.keys.empty() ? "" : b.keys[0], b.keys.size() > 1 ? b.keys[1] : "", b.pad);
  }
}

}  // namespace frontend
