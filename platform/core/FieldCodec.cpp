/*
 * Turns JSON values from a scene file into typed fields, refusing those of the wrong kind. Codecs
 * for vectors, rotations, rectangles and colour arrays read through Floats into a local array and
 * write the field only once the whole array has passed. A failure is reported to the LoadContext
 * and returned as false, so the caller need not report it again. References work differently: a
 * path is handed over to be resolved later, so true there does not mean that the object was found.
 */
#include "platform/core/FieldCodec.h"

#include <cmath>

namespace platform {

// The names carry articles because they follow "got" in a message; signed and unsigned integers
// read the same.
std::string JsonTypeName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
  }
}

namespace {

// Returning false lets a codec report and fail in one statement: a string given to the bool codec
// yields "expected a bool, got a string".
bool Mismatch(const char* expected, const Json& j, LoadContext& ctx) {
  ctx.Error(std::string("expected ") + expected + ", got " + JsonTypeName(j));
  return false;
}

// A number as a float; one beyond the float range would load as infinity, so it is refused.
bool Float(const Json& j, float& out, LoadContext& ctx) {
  const double value = j.get<double>();
  // 1e39 is finite as a double but infinite as a float, so the test has to follow the cast.
  if (!std::isfinite(static_cast<float>(value))) {
    ctx.Error("the number " + j.dump() + " is beyond the range of a float");
    return false;
  }
  out = static_cast<float>(value);
  return true;
}

// The out array needs room for maxCount values; elements past the end of a shorter JSON array keep
// what the caller put there. A wrong length or a non-number fails before anything is written, but
// an out-of-range number can leave out partly filled.
bool Floats(const Json& j, float* out, size_t minCount, size_t maxCount, const char* expected, LoadContext& ctx) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return Mismatch(expected, j, ctx);
  for (size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return Mismatch(expected, j, ctx);
  }
  for (size_t i = 0; i < j.size(); ++i)
    if (!Float(j[i], out[i], ctx)) return false;
  return true;
}

}  // namespace

bool FieldCodec<bool>::Load(const Json& j, bool& out, LoadContext& ctx) {
  if (!j.is_boolean()) return Mismatch("a bool", j, ctx);
  out = j.get<bool>();
  return true;
}

bool FieldCodec<int>::Load(const Json& j, int& out, LoadContext& ctx) {
  if (j.is_number_integer()) {
    long long v = j.get<long long>();
    if (v < INT32_MIN || v > INT32_MAX) return Mismatch("an integer in range", j, ctx);
    out = static_cast<int>(v);
    return true;
  }
  // A whole number written with a decimal point is accepted: 3.0 loads as 3, while 3.5 fails the
  // floor test. The magnitude is checked before the cast because converting a double that int
  // cannot hold is undefined.
  if (j.is_number_float()) {
    double v = j.get<double>();
    if (std::floor(v) == v && std::fabs(v) < 2147483648.0) {
      out = static_cast<int>(v);
      return true;
    }
  }
  return Mismatch("an integer", j, ctx);
}

bool FieldCodec<float>::Load(const Json& j, float& out, LoadContext& ctx) {
  if (!j.is_number()) return Mismatch("a number", j, ctx);
  return Float(j, out, ctx);
}

bool FieldCodec<double>::Load(const Json& j, double& out, LoadContext& ctx) {
  if (!j.is_number()) return Mismatch("a number", j, ctx);
  out = j.get<double>();
  return true;
}

bool FieldCodec<std::string>::Load(const Json& j, std::string& out, LoadContext& ctx) {
  if (!j.is_string()) return Mismatch("a string", j, ctx);
  out = j.get<std::string>();
  return true;
}

bool FieldCodec<Vector2>::Load(const Json& j, Vector2& out, LoadContext& ctx) {
  float v[2];
  if (!Floats(j, v, 2, 2, "[x, y]", ctx)) return false;
  out = Vector2{v[0], v[1]};
  return true;
}

bool FieldCodec<Vector3>::Load(const Json& j, Vector3& out, LoadContext& ctx) {
  float v[3];
  if (!Floats(j, v, 3, 3, "[x, y, z]", ctx)) return false;
  out = Vector3{v[0], v[1], v[2]};
  return true;
}

bool FieldCodec<Quaternion>::Load(const Json& j, Quaternion& out, LoadContext& ctx) {
  float v[4];
  if (!Floats(j, v, 3, 4, "Euler angles [x, y, z] or a quaternion [x, y, z, w]", ctx)) return false;
  // The array length alone picks the reading: three numbers are angles, four are a quaternion.
  out = j.size() == 3 ? Quaternion::Euler(v[0], v[1], v[2]) : Quaternion::Normalize(Quaternion{v[0], v[1], v[2], v[3]});
  return true;
}

bool FieldCodec<Color>::Load(const Json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    if (Color::Parse(j.get<std::string>(), out)) return true;
    ctx.Error("'" + j.get<std::string>() + "' is not a colour (\"#RRGGBB\", \"#RRGGBBAA\" or a colour name)");
    return false;
  }
  // Alpha starts at 1 and Floats leaves it alone for three numbers, so [1, 0, 0] loads as opaque
  // red.
  float v[4] = {0, 0, 0, 1};
  if (!Floats(j, v, 3, 4, "a colour [r, g, b, a] or \"#RRGGBB\"", ctx)) return false;
  out = Color{v[0], v[1], v[2], v[3]};
  return true;
}

bool FieldCodec<Rect>::Load(const Json& j, Rect& out, LoadContext& ctx) {
  float v[4];
  if (!Floats(j, v, 4, 4, "[x, y, width, height]", ctx)) return false;
  out = Rect{v[0], v[1], v[2], v[3]};
  return true;
}

// Null and prefab references are assigned before this returns; a path is assigned only when the
// context resolves it. The codecs' callbacks hold a reference to the field, so the field must stay
// at its address until then.
bool LoadObjectReference(const Json& j, LoadContext& ctx, std::function<void(GameObject*)> assign) {
  if (j.is_null()) {
    assign(nullptr);
    return true;
  }
  if (!j.is_string()) return Mismatch("an object path or null", j, ctx);
  std::string path = j.get<std::string>();
  // The prefix is seven characters long, so "prefab:Missile" asks for the template "Missile".
  if (path.rfind("prefab:", 0) == 0) {
    GameObject* t = ctx.LoadPrefabTemplate(path.substr(7));
    if (!t) {
      ctx.Error("unknown prefab '" + path.substr(7) + "'");
      return false;
    }
    assign(t);
    return true;
  }
  ctx.ResolveLater(path, std::move(assign));
  return true;
}

}  // namespace platform
