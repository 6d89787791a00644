#pragma once
// How one field type is read from a scene file and copied by Instantiate. Every type a component
// declares as a field has a codec; engine modules add codecs for their resource handles by
// specialising FieldCodec in their own headers.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Color.h"
#include "platform/core/FieldContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

using Json = nlohmann::json;

std::string JsonTypeName(const Json& value);

template <class T, class Enable = void>
struct FieldCodec;

// Value types: copied as they are.
template <class T>
struct ValueCodec {
  static void Clone(const T& from, T& to, const CloneContext&) { to = from; }
};

template <>
struct FieldCodec<bool> : ValueCodec<bool> {
  static bool Load(const Json& j, bool& out, LoadContext& ctx);
};
template <>
struct FieldCodec<int> : ValueCodec<int> {
  static bool Load(const Json& j, int& out, LoadContext& ctx);
};
template <>
struct FieldCodec<float> : ValueCodec<float> {
  static bool Load(const Json& j, float& out, LoadContext& ctx);
};
template <>
struct FieldCodec<double> : ValueCodec<double> {
  static bool Load(const Json& j, double& out, LoadContext& ctx);
};
template <>
struct FieldCodec<std::string> : ValueCodec<std::string> {
  static bool Load(const Json& j, std::string& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vector2> : ValueCodec<Vector2> {
  static bool Load(const Json& j, Vector2& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Vector3> : ValueCodec<Vector3> {
  static bool Load(const Json& j, Vector3& out, LoadContext& ctx);
};
// A rotation is written as Euler angles [x, y, z] in degrees, or as a quaternion [x, y, z, w].
template <>
struct FieldCodec<Quaternion> : ValueCodec<Quaternion> {
  static bool Load(const Json& j, Quaternion& out, LoadContext& ctx);
};
// A colour is [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> : ValueCodec<Color> {
  static bool Load(const Json& j, Color& out, LoadContext& ctx);
};
template <>
struct FieldCodec<Rect> : ValueCodec<Rect> {
  static bool Load(const Json& j, Rect& out, LoadContext& ctx);
};

// Enumerations are stored as their integer value.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : ValueCodec<T> {
  static bool Load(const Json& j, T& out, LoadContext& ctx) {
    int value = 0;
    if (!FieldCodec<int>::Load(j, value, ctx)) return false;
    out = static_cast<T>(value);
    return true;
  }
};

// References to objects: a path among the objects of the same file, "prefab:Name" for a
// template from content/prefabs, or null.
bool LoadObjectReference(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign);

template <>
struct FieldCodec<Ref<GameObject>> {
  static bool Load(const Json& j, Ref<GameObject>& out, LoadContext& ctx) {
    return LoadObjectReference(j, ctx, [&out](GameObject* g) { out = g; });
  }
  static void Clone(const Ref<GameObject>& from, Ref<GameObject>& to, const CloneContext& c) {
    to = c.Remap(from.get());
  }
};

template <>
struct FieldCodec<Ref<Transform>> {
  static bool Load(const Json& j, Ref<Transform>& out, LoadContext& ctx) {
    return LoadObjectReference(j, ctx, [&out](GameObject* g) { out = g ? &g->transform() : nullptr; });
  }
  static void Clone(const Ref<Transform>& from, Ref<Transform>& to, const CloneContext& c) {
    to = c.Remap(from.get());
  }
};

// A reference to a component: the path names its object; the first component of the field's
// type on that object is taken.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static bool Load(const Json& j, Ref<T>& out, LoadContext& ctx) {
    std::string field = ctx.field;
    LoadContext* context = &ctx;
    return LoadObjectReference(j, ctx, [&out, field, context](GameObject* g) {
      if (!g) {
        out = nullptr;
        return;
      }
      out = g->GetComponent<T>();
      if (!out) {
        context->field = field;
        context->Error("object '" + g->Path() + "' has no component of the field's type");
      }
    });
  }
  static void Clone(const Ref<T>& from, Ref<T>& to, const CloneContext& c) { to = c.Remap(from.get()); }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Load(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) {
      ctx.Error("expected an array, got " + JsonTypeName(j));
      return false;
    }
    out.clear();
    out.resize(j.size());
    bool ok = true;
    for (size_t i = 0; i < j.size(); ++i) ok = FieldCodec<T>::Load(j[i], out[i], ctx) && ok;
    return ok;
  }
  static void Clone(const std::vector<T>& from, std::vector<T>& to, const CloneContext& c) {
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Clone(from[i], to[i], c);
  }
};

}  // namespace platform
