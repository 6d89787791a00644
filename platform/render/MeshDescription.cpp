/*
 * Reads a mesh description from scene JSON and writes one out as a text key. A plain shape name
 * and a full object both start from the defaults that Of gives for the shape; an object's other
 * members then replace single values, each checked as it is read. Key flattens the finished
 * description into the string under which MeshFactory shares meshes.
 */
#include "platform/render/MeshDescription.h"

#include <cstdio>
#include <cstring>

namespace platform {
namespace {

struct ShapeName {
  MeshDescription::Shape shape;
  const char* name;
};
// Searched in both directions, by ShapeName and by ShapeFromName. Shape::None has no row, so it
// prints as "none", but a scene that says "none" gets the unknown shape error. The list of names
// in that error is written out by hand in Load and has to follow this table.
constexpr ShapeName kShapes[] = {
    {MeshDescription::Shape::Box, "box"},         {MeshDescription::Shape::Sphere, "sphere"},
    {MeshDescription::Shape::Cylinder, "cylinder"}, {MeshDescription::Shape::Cone, "cone"},
    {MeshDescription::Shape::Torus, "torus"},     {MeshDescription::Shape::Capsule, "capsule"},
    {MeshDescription::Shape::Plane, "plane"},     {MeshDescription::Shape::Water, "water"},
    {MeshDescription::Shape::Terrain, "terrain"},
};

// Both bounds are allowed values. out is written only on success, so after an error the caller
// still holds the shape's default.
bool LoadCount(const Json& j, int& out, int minimum, int maximum, LoadContext& ctx, const char* member) {
  int v = 0;
  if (!FieldCodec<int>::Load(j, v, ctx)) return false;
  if (v < minimum || v > maximum) {
    ctx.Error(std::string(member) + " must be in " + std::to_string(minimum) + ".." + std::to_string(maximum) +
              ", got " + std::to_string(v));
    return false;
  }
  out = v;
  return true;
}

bool LoadPositive(const Json& j, float& out, LoadContext& ctx, const char* member) {
  float v = 0;
  if (!FieldCodec<float>::Load(j, v, ctx)) return false;
  // Negated rather than written as v <= 0, so that NaN, which fails every comparison, is refused
  // too.
  if (!(v > 0)) {
    ctx.Error(std::string(member) + " must be greater than 0");
    return false;
  }
  out = v;
  return true;
}

}  // namespace

const char* MeshDescription::ShapeName(Shape shape) {
  for (const auto& s : kShapes)
    if (s.shape == shape) return s.name;
  return "none";
}

bool MeshDescription::ShapeFromName(std::string_view name, Shape& out) {
  for (const auto& s : kShapes)
    if (name == s.name) {
      out = s.shape;
      return true;
    }
  return false;
}

// Sets only what differs from the member initialisers; box, sphere, cylinder and capsule take
// those unchanged. A cone, for example, is 1 high instead of 2.
MeshDescription MeshDescription::Of(Shape shape) {
  MeshDescription d;
  d.shape = shape;
  switch (shape) {
    case Shape::Cone:
      d.height = 1;
      break;
    case Shape::Torus:
      d.segments = 16;
      break;
    case Shape::Plane:
      d.size = {10, 0, 10};
      d.segments = 1;
      break;
    case Shape::Water:
      d.size = {100, 0, 100};
      d.segments = 24;
      break;
    case Shape::Terrain:
      d.size = {100, 20, 100};
      break;
    default:
      break;
  }
  return d;
}

// Any field that changes the built mesh has to be part of this text, or two different descriptions
// would be handed the same cached mesh.
std::string MeshDescription::Key() const {
  char buf[512];
  std::snprintf(buf, sizeof buf, "%s|%g,%g,%g|%g|%g|%g|%d|%d|%d|%g|%d|%d|%d|%g|%d|%g|%d", ShapeName(shape), size.x,
                size.y, size.z, radius, height, tubeRadius, segments, rings, tubeSegments, waveHeight, resolutionX,
                resolutionZ, seed, roughness, hasShore ? 1 : 0, shoreHeight, colorByHeight ? 1 : 0);
  std::string key = buf;
  if (!heights.empty()) {
    // FNV-1a over the height bits.
    std::uint64_t h = 1469598103934665603ull;
    for (float f : heights) {
      std::uint32_t bits;
      std::memcpy(&bits, &f, sizeof bits);
      for (int i = 0; i < 4; ++i) {
        // Takes the lowest byte first by shifting, so the hash does not depend on the machine's
        // byte order.
        h ^= (bits >> (8 * i)) & 0xffu;
        h *= 1099511628211ull;
      }
    }
    key += "|h" + std::to_string(heights.size()) + ":" + std::to_string(h);
  }
  return key;
}

// Errors about the shape itself return at once and leave out untouched. Once the shape is known,
// out receives the description even when the result is false, with defaults in place of refused
// counts and measures.
bool FieldCodec<MeshDescription>::Load(const Json& j, MeshDescription& out, LoadContext& ctx) {
  using Shape = MeshDescription::Shape;
  auto unknownShape = [&](const std::string& name) {
    ctx.Error("unknown shape '" + name + "' (box, sphere, cylinder, cone, torus, capsule, plane, water, terrain)");
    return false;
  };
  if (j.is_string()) {
    Shape shape;
    if (!MeshDescription::ShapeFromName(j.get<std::string>(), shape)) return unknownShape(j.get<std::string>());
    out = MeshDescription::Of(shape);
    return true;
  }
  if (!j.is_object()) {
    ctx.Error("expected a shape name or an object, got " + JsonTypeName(j));
    return false;
  }
  auto shapeIt = j.find("shape");
  if (shapeIt == j.end() || !shapeIt->is_string()) {
    ctx.Error("a mesh needs \"shape\": a shape name");
    return false;
  }
  Shape shape;
  if (!MeshDescription::ShapeFromName(shapeIt->get<std::string>(), shape)) return unknownShape(shapeIt->get<std::string>());
  // The shape is looked up before the loop because the defaults, the meaning of a single-number
  // size and the lower limit of segments depend on it, wherever "shape" stands among the members.
  MeshDescription d = MeshDescription::Of(shape);
  bool ok = true;
  for (const auto& [name, value] : j.items()) {
    if (name == "shape") continue;
    bool good = true;
    if (name == "size") {
      // A single number is a cube or a square.
      if (value.is_number()) {
        float s = value.get<float>();
        // A terrain keeps its height: size 50 gives (50, 20, 50) for a terrain and (50, 50, 50)
        // for a box.
        d.size = {s, shape == Shape::Terrain ? d.size.y : s, s};
      } else {
        good = FieldCodec<Vector3>::Load(value, d.size, ctx);
      }
    } else if (name == "radius") {
      good = LoadPositive(value, d.radius, ctx, "radius");
    } else if (name == "height") {
      good = LoadPositive(value, d.height, ctx, "height");
    } else if (name == "tubeRadius") {
      good = LoadPositive(value, d.tubeRadius, ctx, "tubeRadius");
    } else if (name == "segments") {
      // A flat grid can be a single cell, while a round outline needs three sides to enclose an
      // area.
      good = LoadCount(value, d.segments, shape == Shape::Plane || shape == Shape::Water ? 1 : 3, 512, ctx, "segments");
    } else if (name == "rings") {
      good = LoadCount(value, d.rings, 2, 512, ctx, "rings");
    } else if (name == "tubeSegments") {
      good = LoadCount(value, d.tubeSegments, 3, 512, ctx, "tubeSegments");
    } else if (name == "waveHeight") {
      good = FieldCodec<float>::Load(value, d.waveHeight, ctx);
    } else if (name == "resolutionX") {
      // Two samples are the least that make a cell; the builders divide by the resolution minus
      // one.
      good = LoadCount(value, d.resolutionX, 2, 4097, ctx, "resolutionX");
    } else if (name == "resolutionZ") {
      good = LoadCount(value, d.resolutionZ, 2, 4097, ctx, "resolutionZ");
    } else if (name == "heights") {
      good = FieldCodec<std::vector<float>>::Load(value, d.heights, ctx);
    } else if (name == "seed") {
      good = FieldCodec<int>::Load(value, d.seed, ctx);
    } else if (name == "roughness") {
      good = FieldCodec<float>::Load(value, d.roughness, ctx);
    } else if (name == "shoreHeight") {
      good = FieldCodec<float>::Load(value, d.shoreHeight, ctx);
      // The member's presence switches the shore on, so a shoreHeight of 0 differs from none
      // given.
      d.hasShore = good;
    } else if (name == "colorByHeight") {
      good = FieldCodec<bool>::Load(value, d.colorByHeight, ctx);
    } else {
      ctx.Error("unknown mesh member '" + name + "'");
      good = false;
    }
    // Goes on after a bad member, so one load reports them all.
    ok = ok && good;
  }
  // Has to wait until the loop is done, since heights may come before the resolutions. With the
  // default 65 x 65 samples the list needs 4225 values; any other length is dropped and the hills
  // are generated instead.
  if (shape == Shape::Terrain && !d.heights.empty() &&
      d.heights.size() != static_cast<size_t>(d.resolutionX) * static_cast<size_t>(d.resolutionZ)) {
    ctx.Error("terrain heights hold " + std::to_string(d.heights.size()) + " values, resolutionX * resolutionZ is " +
              std::to_string(d.resolutionX * d.resolutionZ));
    d.heights.clear();
    ok = false;
  }
  out = std::move(d);
  return ok;
}

}  // namespace platform
