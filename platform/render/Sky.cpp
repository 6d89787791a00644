/*
 * Turns the sky section of a scene file into Sky's parameter groups. The registration lists the
 * component's fields; each group has a codec that names its members and hands the name-and-pointer
 * pairs to one shared loader. The loader walks the JSON object, stores the members it recognises
 * and reports the rest through the load context, so one bad member does not stop the others from
 * loading.
 */
#include "platform/render/Sky.h"

#include <string_view>
#include <utility>

namespace platform {
namespace {

// Reads a group written as a JSON object; members left out keep their values.
template <class S, class... M>
bool LoadGroup(const Json& j, S& out, LoadContext& ctx, std::pair<const char*, M S::*>... members) {
  // Anything but an object is refused before a member is touched, so out stays as it was.
  if (!j.is_object()) {
    ctx.Error("expected an object, got " + JsonTypeName(j));
    return false;
  }
  bool ok = true;
  // The fold compares each JSON name with all the listed members. Load stands left of "&& ok", so
  // a member is still loaded after an earlier one failed; swapped, the first error would hide
  // later ones.
  for (const auto& [name, value] : j.items()) {
    bool known = false;
    ((name == members.first ? (known = true, ok = FieldCodec<M>::Load(value, out.*members.second, ctx) && ok) : false),
     ...);
    // A misspelt name fails the group, yet members that did load keep their new values.
    if (!known) {
      ctx.Error("unknown member '" + name + "'");
      ok = false;
    }
  }
  return ok;
}

template <class S>
using F = std::pair<const char*, float S::*>;

}  // namespace

template <>
struct FieldCodec<Sky::Atmosphere> : ValueCodec<Sky::Atmosphere> {
  static bool Load(const Json& j, Sky::Atmosphere& out, LoadContext& ctx) {
    using A = Sky::Atmosphere;
    return LoadGroup(j, out, ctx, F<A>{"rayleighMultiplier", &A::rayleighMultiplier},
                     F<A>{"mieMultiplier", &A::mieMultiplier}, F<A>{"brightness", &A::brightness},
                     F<A>{"contrast", &A::contrast}, F<A>{"directionality", &A::directionality},
                     F<A>{"fogginess", &A::fogginess});
  }
};

// Serves day and night alike. Only named members are written, so {"lightIntensity": 0.2} loaded
// over night's defaults leaves its shadowStrength at 0.5.
template <>
struct FieldCodec<Sky::Celestial> : ValueCodec<Sky::Celestial> {
  static bool Load(const Json& j, Sky::Celestial& out, LoadContext& ctx) {
    using C = Sky::Celestial;
    return LoadGroup(j, out, ctx, F<C>{"lightIntensity", &C::lightIntensity},
                     F<C>{"shadowStrength", &C::shadowStrength}, F<C>{"ambientMultiplier", &C::ambientMultiplier},
                     F<C>{"reflectionMultiplier", &C::reflectionMultiplier});
  }
};

template <>
struct FieldCodec<Sky::Clouds> : ValueCodec<Sky::Clouds> {
  static bool Load(const Json& j, Sky::Clouds& out, LoadContext& ctx) {
    using C = Sky::Clouds;
    return LoadGroup(j, out, ctx, F<C>{"size", &C::size}, F<C>{"opacity", &C::opacity},
                     F<C>{"coverage", &C::coverage}, F<C>{"sharpness", &C::sharpness},
                     F<C>{"colouring", &C::colouring}, F<C>{"attenuation", &C::attenuation},
                     F<C>{"saturation", &C::saturation}, F<C>{"scattering", &C::scattering},
                     F<C>{"brightness", &C::brightness});
  }
};

template <>
struct FieldCodec<Sky::Light> : ValueCodec<Sky::Light> {
  static bool Load(const Json& j, Sky::Light& out, LoadContext& ctx) {
    using L = Sky::Light;
    return LoadGroup(j, out, ctx, F<L>{"updateInterval", &L::updateInterval}, F<L>{"minimumHeight", &L::minimumHeight});
  }
};

template <>
struct FieldCodec<Sky::Ambient> : ValueCodec<Sky::Ambient> {
  static bool Load(const Json& j, Sky::Ambient& out, LoadContext& ctx) {
    using A = Sky::Ambient;
    return LoadGroup(j, out, ctx, std::pair<const char*, int A::*>{"mode", &A::mode},
                     F<A>{"saturation", &A::saturation});
  }
};

// The codec specialisations have to stand above this point, before a field of their type is first
// used.
REGISTER_COMPONENT(Sky) {
  t.Field("atmosphere", &Sky::atmosphere)
      .Field("day", &Sky::day)
      .Field("night", &Sky::night)
      .Field("clouds", &Sky::clouds)
      .Field("light", &Sky::light)
      .Field("ambient", &Sky::ambient)
      .Field("ambientLight", &Sky::ambientLight);
}

}  // namespace platform
