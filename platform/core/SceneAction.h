#pragma once
// A scene-bound action: a button's "call AllButtonControls("play") on the MainMenu of object
// X", or a slider's value-changed handler. Declared in scene files as
//   {"target": "Canvas/Menu", "component": "MainMenu", "method": "AllButtonControls", "arg": "play"}
// "component" may be left out when the method name is unique on the target object. Leaving
// out "arg" on a method that takes a float or bool passes the caller's value (a slider's value).
// The component "GameObject" with the method "SetActive" and a bool shows or hides the target
// itself: {"target": "Canvas/PanelPrivacy", "component": "GameObject", "method": "SetActive", "arg": false}.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

using ActionArg = std::variant<std::monostate, int, float, std::string, bool>;

struct SceneAction {
  Ref<GameObject> target;
  std::string component;
  std::string method;
  ActionArg arg;
  bool hasArg = false;

  // Calls the method; dynamicArg is used when the action has no argument of its own.
  void Invoke(const ActionArg& dynamicArg = {}) const;
};

void InvokeAll(const std::vector<SceneAction>& actions, const ActionArg& dynamicArg = {});

template <>
struct FieldCodec<SceneAction> {
  static bool Load(const Json& j, SceneAction& out, LoadContext& ctx);
  static void Clone(const SceneAction& from, SceneAction& to, const CloneContext& c) {
    to = from;
    to.target = c.Remap(from.target.get());
  }
};

}  // namespace platform
