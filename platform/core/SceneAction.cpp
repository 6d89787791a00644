/*
 * Runs method calls described by data: Load checks a JSON entry and binds it to a target object,
 * and Invoke finds a component on that object and calls the method through its type information.
 * The receiver is searched for again at each call, so no component pointer is kept between calls.
 * SetActive on the object itself bypasses that search. Arguments travel as a variant, and the
 * converters fall back to zero, false or empty text when the held type does not fit.
 */
#include "platform/core/SceneAction.h"

#include "platform/core/ComponentType.h"
#include "platform/core/Log.h"

namespace platform {

// A float loses its fraction, so 2.9 gives 2; text or an empty argument gives 0.
int ActionArgAsInt(const ActionArg& a) {
  if (auto* i = std::get_if<int>(&a)) return *i;
  if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1 : 0;
  return 0;
}

float ActionArgAsFloat(const ActionArg& a) {
  if (auto* f = std::get_if<float>(&a)) return *f;
  if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
  if (auto* b = std::get_if<bool>(&a)) return *b ? 1.0f : 0.0f;
  return 0;
}

bool ActionArgAsBool(const ActionArg& a) {
  if (auto* b = std::get_if<bool>(&a)) return *b;
  if (auto* i = std::get_if<int>(&a)) return *i != 0;
  if (auto* f = std::get_if<float>(&a)) return *f != 0;
  return false;
}

std::string ActionArgAsString(const ActionArg& a) {
  if (auto* s = std::get_if<std::string>(&a)) return *s;
  return {};
}

namespace {

constexpr const char* kObjectType = "GameObject";
constexpr const char* kSetActive = "SetActive";

// The type name must be given: SetActive with no component named is looked up among the components
// instead.
bool IsSetActive(const std::string& typeName, const std::string& method) {
  return typeName == kObjectType && method == kSetActive;
}

// The component on target that has the named method (of the named type, when given).
Component* FindReceiver(GameObject& target, const std::string& typeName, const std::string& method,
                        const MethodInfo** info) {
  // The first match in component order wins, which matters when no type name is given and two
  // components share a method name. info is left untouched when nothing matches.
  for (auto& c : target.components()) {
    if (c->destroyPending()) continue;
    const ComponentType& type = c->type();
    if (!typeName.empty() && type.name != typeName) continue;
    if (const MethodInfo* m = type.FindMethod(method)) {
      *info = m;
      return c.get();
    }
  }
  return nullptr;
}

}  // namespace

void SceneAction::Invoke(const ActionArg& dynamicArg) const {
  GameObject* object = target.get();
  if (!object) return;
  if (IsSetActive(component, method)) {
    // With neither a stored nor a passed argument the value reads as false, which hides the
    // target.
    object->SetActive(ActionArgAsBool(hasArg ? arg : dynamicArg));
    return;
  }
  const MethodInfo* info = nullptr;
  Component* receiver = FindReceiver(*object, component, method, &info);
  if (!receiver) {
    Log::Warning("scene action: '" + object->Path() + "' has no method '" + method + "'");
    return;
  }
  info->invoke(*receiver, hasArg ? arg : dynamicArg);
}

void InvokeAll(const std::vector<SceneAction>& actions, const ActionArg& dynamicArg) {
  // A copy: an action may destroy or rebuild the list's owner.
  std::vector<SceneAction> snapshot = actions;
  for (const SceneAction& a : snapshot) a.Invoke(dynamicArg);
}

// Method and component are written before the later checks, so out may be half filled when the
// result is false.
bool FieldCodec<SceneAction>::Load(const Json& j, SceneAction& out, LoadContext& ctx) {
  if (!j.is_object() || !j.contains("method") || !j["method"].is_string()) {
    ctx.Error("a scene action is {\"target\": path, \"component\": type, \"method\": name, \"arg\": value}");
    return false;
  }
  out.method = j["method"].get<std::string>();
  if (j.contains("component")) {
    if (!j["component"].is_string()) {
      ctx.Error("a scene action's component is a type name");
      return false;
    }
    out.component = j["component"].get<std::string>();
    const ComponentType* type = ComponentRegistry::Find(out.component);
    if (out.component == kObjectType) {
      if (out.method != kSetActive) {
        ctx.Error("a scene action on the object itself can only call SetActive");
        return false;
      }
    } else if (!type) {
      ctx.Error("unknown component type '" + out.component + "'");
      return false;
    } else if (!type->FindMethod(out.method)) {
      ctx.Error("component type '" + out.component + "' has no scene-callable method '" + out.method + "'");
      return false;
    }
  }
  out.hasArg = j.contains("arg");
  if (out.hasArg) {
    const Json& a = j["arg"];
    // Integers are tested before numbers in general, because a JSON integer counts as both: 2
    // becomes an int, 2.0 a float.
    if (a.is_boolean()) out.arg = a.get<bool>();
    else if (a.is_number_integer()) out.arg = a.get<int>();
    else if (a.is_number()) out.arg = a.get<float>();
    else if (a.is_string()) out.arg = a.get<std::string>();
    else {
      ctx.Error("a scene action's argument is a bool, number or string");
      return false;
    }
  }
  if (!j.contains("target")) {
    ctx.Error("a scene action needs a target object");
    return false;
  }
  // The callback may run after Load has returned, so the names are copied. out and ctx are held by
  // pointer and must keep their addresses until then; a vector that holds out must not reallocate
  // in between.
  SceneAction* action = &out;
  std::string method = out.method;
  std::string typeName = out.component;
  std::string field = ctx.field;
  LoadContext* context = &ctx;
  return LoadObjectReference(j["target"], ctx, [action, method, typeName, field, context](GameObject* g) {
    action->target = g;
    if (!g || IsSetActive(typeName, method)) return;
    const MethodInfo* info = nullptr;
    // Without a component name this is the first check of the method, as only the resolved target
    // shows which components it has. The saved field name makes the message point at this entry.
    if (!FindReceiver(*g, typeName, method, &info)) {
      context->field = field;
      context->Error("object '" + g->Path() + "' has no component with a scene-callable method '" + method + "'");
    }
  });
}

}  // namespace platform
