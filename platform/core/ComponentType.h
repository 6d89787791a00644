#pragma once
// The one declaration of a component type: its scene fields and scene-callable methods. The same
// table serves loading from scene files, copying by Instantiate and scene-bound actions.
//
//   // Rotor.h
//   class Rotor : public platform::Component {
//     COMPONENT(Rotor)
//    public:
//     float speed = 10;
//     platform::Ref<platform::Transform> blade;
//     void Spin(float factor);
//   };
//   // Rotor.cpp
//   REGISTER_COMPONENT(Rotor) {
//     t.Field("speed", &Rotor::speed).Field("blade", &Rotor::blade).Method("Spin", &Rotor::Spin);
//   }
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/SceneAction.h"

namespace platform {

// Tells which parameter type a method was declared with; TypeDecl picks it by overload, and None
// means the argument is ignored.
enum class ArgKind { None, Int, Float, String, Bool };

// One field with its type erased. Both functions cast without a check, so the components passed in
// must be of the class that declared the field.
struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, LoadContext&)> load;
  std::function<void(const Component&, Component&, const CloneContext&)> clone;
};

// One callable method. invoke converts the ActionArg to the parameter type itself, so callers need
// not look at arg before calling; the component must be of the declaring class.
struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const ActionArg&)> invoke;
};

class ComponentType {
 public:
  std::string name;
  std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;
  // The C++ class declared, and the per-frame callbacks it overrides (bits of Callback).
  const std::type_info* cppType = nullptr;
  unsigned callbacks = kAllCallbacks;

  const FieldInfo* FindField(std::string_view field) const;
  const MethodInfo* FindMethod(std::string_view method) const;
};

// Types by name, for scene files.
class ComponentRegistry {
 public:
  using TypeGetter = const ComponentType& (*)();
  // Returns true so that the registration macro can run it as the initialiser of a static bool.
  static bool Add(const char* name, TypeGetter getter);
  static const ComponentType* Find(std::string_view name);
  static std::vector<std::string> Names();
};

// These four conversions are what the Method closures apply to the scene's argument just before
// the call.
int ActionArgAsInt(const ActionArg& a);
float ActionArgAsFloat(const ActionArg& a);
bool ActionArgAsBool(const ActionArg& a);
std::string ActionArgAsString(const ActionArg& a);

template <class T>
class TypeDecl {
 public:
  // Keeps a reference, so the ComponentType has to outlive this object; Build holds both as
  // locals, the type first.
  explicit TypeDecl(ComponentType& type) : type_(type) {}

  template <class F>
  TypeDecl& Field(const char* name, F T::*member) {
    // F is deduced from the member pointer and selects the FieldCodec, so a field type without a
    // matching codec fails at compile time. The closures capture only the member pointer, not an
    // object.
    type_.fields.push_back(FieldInfo{
        name,
        [member](Component& c, const Json& j, LoadContext& ctx) {
          return FieldCodec<F>::Load(j, static_cast<T&>(c).*member, ctx);
        },
        [member](const Component& from, Component& to, const CloneContext& ctx) {
          FieldCodec<F>::Clone(static_cast<const T&>(from).*member, static_cast<T&>(to).*member, ctx);
        }});
    return *this;
  }

  // Takes over the fields and methods of a base class that has its own declaration.
  template <class B>
  TypeDecl& Base() {
    // Asking through StaticType builds the base's tables first if nobody has yet, so the order of
    // registration does not matter. The copied closures still cast to B, which requires T to
    // derive from B.
    const ComponentType& base = B::StaticType();
    type_.fields.insert(type_.fields.end(), base.fields.begin(), base.fields.end());
    type_.methods.insert(type_.methods.end(), base.methods.begin(), base.methods.end());
    return *this;
  }

  // C is deduced apart from T because the address of an inherited method has the base class in its
  // type; such a pointer can still be called on a T.
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)()) {
    return Add(name, ArgKind::None, [method](Component& c, const ActionArg&) { (static_cast<T&>(c).*method)(); });
  }
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)(int)) {
    return Add(name, ArgKind::Int, [method](Component& c, const ActionArg& a) { (static_cast<T&>(c).*method)(ActionArgAsInt(a)); });
  }
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)(float)) {
    return Add(name, ArgKind::Float,
               [method](Component& c, const ActionArg& a) { (static_cast<T&>(c).*method)(ActionArgAsFloat(a)); });
  }
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)(bool)) {
    return Add(name, ArgKind::Bool, [method](Component& c, const ActionArg& a) { (static_cast<T&>(c).*method)(ActionArgAsBool(a)); });
  }
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)(std::string)) {
    return Add(name, ArgKind::String,
               [method](Component& c, const ActionArg& a) { (static_cast<T&>(c).*method)(ActionArgAsString(a)); });
  }
  template <class C>
  TypeDecl& Method(const char* name, void (C::*method)(const std::string&)) {
    // The converted string is a temporary that lives until the call returns, so the method must
    // copy what it wants to keep.
    return Add(name, ArgKind::String,
               [method](Component& c, const ActionArg& a) { (static_cast<T&>(c).*method)(ActionArgAsString(a)); });
  }

  static ComponentType Build(const char* name, void (*declare)(TypeDecl<T>&)) {
    ComponentType type;
    type.name = name;
    if constexpr (!std::is_abstract_v<T>) type.create = [] { return std::unique_ptr<Component>(new T()); };
    type.cppType = &typeid(T);
    type.callbacks = OverriddenCallbacks();
    TypeDecl<T> decl(type);
    declare(decl);
    return type;
  }

 private:
  // A callback counts as not overridden only when T's member is visibly Component's own; an
  // override that cannot be seen from here (a private one) counts as overridden.
  static constexpr unsigned OverriddenCallbacks() {
    using Base = void (Component::*)();
    unsigned bits = 0;
    if (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Base>; }) bits |= 1u << Callback::kFixedUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::Update), Base>; }) bits |= 1u << Callback::kUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Base>; }) bits |= 1u << Callback::kLateUpdate;
    if (!requires { requires std::is_same_v<decltype(&T::OnGUI), Base>; }) bits |= 1u << Callback::kOnGUI;
    return bits;
  }

  TypeDecl& Add(const char* name, ArgKind kind, std::function<void(Component&, const ActionArg&)> fn) {
    type_.methods.push_back(MethodInfo{name, kind, std::move(fn)});
    return *this;
  }
  ComponentType& type_;
};

}  // namespace platform

// Inside the class body.
#define COMPONENT(T)                                                            \
 public:                                                                        \
  static const ::platform::ComponentType& StaticType();                         \
  const ::platform::ComponentType& type() const override { return StaticType(); } \
                                                                                \
 private:                                                                       \
  static void DeclareType(::platform::TypeDecl<T>& t);                          \
                                                                                \
 public:

// In the .cpp, in the class's namespace, followed by the body of the declaration.
#define REGISTER_COMPONENT(T)                                                              \
  const ::platform::ComponentType& T::StaticType() {                                      \
    static const ::platform::ComponentType type = ::platform::TypeDecl<T>::Build(#T, &T::DeclareType); \
    return type;                                                                           \
  }                                                                                        \
  [[maybe_unused]] static const bool registered_##T = ::platform::ComponentRegistry::Add(#T, &T::StaticType); \
  void T::DeclareType([[maybe_unused]] ::platform::TypeDecl<T>& t)
