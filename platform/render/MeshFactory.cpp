/*
 * Builds triangle meshes from descriptions and shares them between users with equal descriptions.
 * Get looks the description's key up in a cache guarded by a mutex and calls Build on a miss;
 * Build picks the builder for the shape and then computes the bounds. The solid shapes, plane and
 * water add loose triangles, each with a direction that tells its outer side. Terrain instead
 * fills one vertex grid and cuts it into tiles, whose index ranges at several levels of detail all
 * point into that grid.
 */
#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

namespace platform {
namespace {

using Shape = MeshDescription::Shape;
constexpr float kTau = Mathf::PI * 2.0f;

Vector3 Centroid(Vector3 a, Vector3 b, Vector3 c) { return (a + b + c) / 3.0f; }

// Quad a-b-c-d (in order round its edge) as two triangles facing away from center.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward, Vector2 ua, Vector2 ub, Vector2 uc,
             Vector2 ud, const Color& color = Color::white()) {
  m.AddTriangle(a, b, c, outward, ua, ub, uc, color);
  m.AddTriangle(a, c, d, outward, ua, uc, ud, color);
}

// Goes round the axes cyclically: the face normal is one axis and the next two span the face. With
// size (2, 4, 6) the first pass puts faces at x = 1 and x = -1, each 4 along y and 6 along z. Both
// signs list their corners in the same order, so only the outward vector n * sign tells the two
// faces apart.
void BuildBox(Mesh& m, Vector3 size) {
  const Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};
  for (int axis = 0; axis < 3; ++axis) {
    const Vector3 u = axes[(axis + 1) % 3], v = axes[(axis + 2) % 3], n = axes[axis];
    const float hn = h[axis], hu = h[(axis + 1) % 3], hv = h[(axis + 2) % 3];
    for (float sign : {1.0f, -1.0f}) {
      const Vector3 c = n * (hn * sign);
      AddQuad(m, c - u * hu - v * hv, c + u * hu - v * hv, c + u * hu + v * hv, c - u * hu + v * hv, n * sign, {0, 0},
              {1, 0}, {1, 1}, {0, 1});
    }
  }
}

// lat is measured up from the x-z plane: 0 is the equator, a quarter turn the top pole and minus a
// quarter turn the bottom one. lon turns from +x towards +z.
Vector3 OnSphere(float radius, float lon, float lat) {
  return {radius * std::cos(lat) * std::cos(lon), radius * std::sin(lat), radius * std::cos(lat) * std::sin(lon)};
}

// Latitude rings between lat0 and lat1 around an axis offset (for the capsule's caps).
void BuildSphereBand(Mesh& m, float radius, int segments, int rings, float lat0, float lat1, Vector3 offset,
                     float v0, float v1) {
  // A ring's upper edge is computed with the same formula as the next ring's lower edge, so
  // neighbouring rings meet. v0 and v1 let a band cover only part of the texture, as each capsule
  // cap does.
  for (int r = 0; r < rings; ++r) {
    const float la = lat0 + (lat1 - lat0) * r / rings, lb = lat0 + (lat1 - lat0) * (r + 1) / rings;
    const float va = v0 + (v1 - v0) * r / rings, vb = v0 + (v1 - v0) * (r + 1) / rings;
    for (int s = 0; s < segments; ++s) {
      // The last segment ends at a full turn with u = 1 instead of going back to 0, so the texture
      // is not squeezed backwards across the seam.
      const float oa = kTau * s / segments, ob = kTau * (s + 1) / segments;
      const float ua = static_cast<float>(s) / segments, ub = static_cast<float>(s + 1) / segments;
      const Vector3 p00 = offset + OnSphere(radius, oa, la), p10 = offset + OnSphere(radius, ob, la);
      const Vector3 p01 = offset + OnSphere(radius, oa, lb), p11 = offset + OnSphere(radius, ob, lb);
      // Triangles at the poles collapse to one; AddTriangle drops the degenerate half.
      const Vector3 out1 = Centroid(p00, p10, p11) - offset, out2 = Centroid(p00, p11, p01) - offset;
      m.AddTriangle(p00, p10, p11, out1, {ua, va}, {ub, va}, {ub, vb});
      m.AddTriangle(p00, p11, p01, out2, {ua, va}, {ub, vb}, {ua, vb});
    }
  }
}

void BuildCylinder(Mesh& m, float radius, float height, int segments) {
  const float h = height * 0.5f;
  for (int s = 0; s < segments; ++s) {
    const float a = kTau * s / segments, b = kTau * (s + 1) / segments;
    // pa and pb lie at mid height, so their midpoint is level and serves as the outward direction
    // of the side; adding or subtracting up gives the rims.
    const Vector3 pa{radius * std::cos(a), 0, radius * std::sin(a)}, pb{radius * std::cos(b), 0, radius * std::sin(b)};
    const float ua = static_cast<float>(s) / segments, ub = static_cast<float>(s + 1) / segments;
    const Vector3 up{0, h, 0};
    AddQuad(m, pa - up, pb - up, pb + up, pa + up, (pa + pb) * 0.5f, {ua, 0}, {ub, 0}, {ub, 1}, {ua, 1});
    // The cap's texture is the disc seen from along the axis: x from -radius to radius maps to
    // 0..1. With radius 2, x = 2 gives 0.5 + 2 / 4 = 1. The radius must not be 0 here.
    m.AddTriangle(up, pa + up, pb + up, Vector3::up(), {0.5f, 0.5f}, {0.5f + pa.x / (2 * radius), 0.5f + pa.z / (2 * radius)},
                  {0.5f + pb.x / (2 * radius), 0.5f + pb.z / (2 * radius)});
    m.AddTriangle(-up, pa - up, pb - up, Vector3::down(), {0.5f, 0.5f},
                  {0.5f + pa.x / (2 * radius), 0.5f + pa.z / (2 * radius)},
                  {0.5f + pb.x / (2 * radius), 0.5f + pb.z / (2 * radius)});
  }
}

void BuildCone(Mesh& m, float radius, float height, int segments) {
  const Vector3 apex{0, height * 0.5f, 0}, base{0, -height * 0.5f, 0};
  for (int s = 0; s < segments; ++s) {
    const float a = kTau * s / segments, b = kTau * (s + 1) / segments;
    const Vector3 pa = base + Vector3{radius * std::cos(a), 0, radius * std::sin(a)};
    const Vector3 pb = base + Vector3{radius * std::cos(b), 0, radius * std::sin(b)};
    const float ua = static_cast<float>(s) / segments, ub = static_cast<float>(s + 1) / segments;
    // The centroid without its y points straight away from the axis, which is enough to tell the
    // outer side of the sloping face.
    const Vector3 side = Centroid(pa, pb, apex) - Vector3{0, Centroid(pa, pb, apex).y, 0};
    m.AddTriangle(pa, pb, apex, side, {ua, 0}, {ub, 0}, {(ua + ub) * 0.5f, 1});
    m.AddTriangle(base, pa, pb, Vector3::down(), {0.5f, 0.5f}, {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f},
                  {0.5f + std::cos(b) * 0.5f, 0.5f + std::sin(b) * 0.5f});
  }
}

void BuildTorus(Mesh& m, float radius, float tube, int segments, int tubeSegments) {
  auto point = [&](float a, float b) {
    // Ring in the x-y plane around the z axis.
    const Vector3 centre{radius * std::cos(a), radius * std::sin(a), 0};
    const Vector3 radial = centre.normalized();
    // b = 0 is the outermost point of the tube, at radius + tube from the z axis; half a turn
    // later it is the innermost, at radius - tube.
    return centre + radial * (tube * std::cos(b)) + Vector3::forward() * (tube * std::sin(b));
  };
  for (int s = 0; s < segments; ++s) {
    const float a0 = kTau * s / segments, a1 = kTau * (s + 1) / segments;
    for (int t = 0; t < tubeSegments; ++t) {
      const float b0 = kTau * t / tubeSegments, b1 = kTau * (t + 1) / tubeSegments;
      const Vector3 p00 = point(a0, b0), p10 = point(a1, b0), p11 = point(a1, b1), p01 = point(a0, b1);
      const float am = (a0 + a1) * 0.5f;
      // Outward is taken from the middle of the tube, not from the origin: on the inner half of
      // the ring a direction from the origin would point into the tube.
      const Vector3 ringCentre{radius * std::cos(am), radius * std::sin(am), 0};
      const Vector3 c = (p00 + p10 + p11 + p01) * 0.25f;
      const float u0 = static_cast<float>(s) / segments, u1 = static_cast<float>(s + 1) / segments;
      const float v0 = static_cast<float>(t) / tubeSegments, v1 = static_cast<float>(t + 1) / tubeSegments;
      AddQuad(m, p00, p10, p11, p01, c - ringCentre, {u0, v0}, {u1, v0}, {u1, v1}, {u0, v1});
    }
  }
}

void BuildCapsule(Mesh& m, float radius, float height, int segments, int rings) {
  // height includes both caps, so the straight part is what remains after taking off the radius at
  // each end. Height 2 and radius 0.5 give half = 0.5, with the caps reaching from there to 1 and
  // -1. A height of at most twice the radius leaves no straight part: the result is a sphere and
  // the height is ignored.
  const float half = Mathf::Max(height * 0.5f - radius, 0.0f);
  // The rings are shared between the two caps, at least one each: 8 gives 4 and 4, and 9 gives 4
  // and 4 as well.
  const int capRings = Mathf::Max(rings / 2, 1);
  BuildSphereBand(m, radius, segments, capRings, 0, Mathf::PI * 0.5f, {0, half, 0}, 0.5f, 1.0f);
  BuildSphereBand(m, radius, segments, capRings, -Mathf::PI * 0.5f, 0, {0, -half, 0}, 0.0f, 0.5f);
  if (half > 0) {
    for (int s = 0; s < segments; ++s) {
      const float a = kTau * s / segments, b = kTau * (s + 1) / segments;
      const Vector3 pa{radius * std::cos(a), 0, radius * std::sin(a)}, pb{radius * std::cos(b), 0, radius * std::sin(b)};
      const float ua = static_cast<float>(s) / segments, ub = static_cast<float>(s + 1) / segments;
      const Vector3 up{0, half, 0};
      AddQuad(m, pa - up, pb - up, pb + up, pa + up, (pa + pb) * 0.5f, {ua, 0.45f}, {ub, 0.45f}, {ub, 0.55f},
              {ua, 0.55f});
    }
  }
}

// Sample (i, k) of a grid of heights; faces are split along alternating diagonals so the facets
// do not all lean one way.
void BuildGrid(Mesh& m, int nx, int nz, float sizeX, float sizeZ, Vector3 origin, const std::vector<float>& y,
               auto colorOf) {
  // nx and nz count samples, one more than the cells, and must be at least 2 for these divisions.
  // y holds nx * nz values, x fastest.
  auto p = [&](int i, int k) {
    return origin + Vector3{sizeX * i / (nx - 1), y[static_cast<size_t>(k) * nx + i], sizeZ * k / (nz - 1)};
  };
  auto uv = [&](int i, int k) { return Vector2{static_cast<float>(i) / (nx - 1), static_cast<float>(k) / (nz - 1)}; };
  for (int k = 0; k + 1 < nz; ++k) {
    for (int i = 0; i + 1 < nx; ++i) {
      const Vector3 a = p(i, k), b = p(i + 1, k), c = p(i + 1, k + 1), d = p(i, k + 1);
      const Vector2 ua = uv(i, k), ub = uv(i + 1, k), uc = uv(i + 1, k + 1), ud = uv(i, k + 1);
      // Cells whose column and row add up to an even number are cut from a to c, the others from b
      // to d, like the colours of a chessboard. The last argument of colorOf tells the two
      // triangles of a cell apart.
      if ((i + k) % 2 == 0) {
        m.AddTriangle(a, b, c, Vector3::up(), ua, ub, uc, colorOf(a, b, c, i, k, 0));
        m.AddTriangle(a, c, d, Vector3::up(), ua, uc, ud, colorOf(a, c, d, i, k, 1));
      } else {
        m.AddTriangle(a, b, d, Vector3::up(), ua, ub, ud, colorOf(a, b, d, i, k, 0));
        m.AddTriangle(b, c, d, Vector3::up(), ub, uc, ud, colorOf(b, c, d, i, k, 1));
      }
    }
  }
}

// Relies on unsigned multiplication wrapping round. The same input gives the same output on every
// run, and changing any constant here would change the hills of every seed.
std::uint32_t Hash(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

// Gives a fixed value in 0..1, both ends included, for a lattice point. The casts to unsigned make
// negative coordinates and seeds wrap in a defined way. Only 24 bits are kept because a float
// holds a whole number of that size exactly.
float Lattice(int seed, int x, int z) {
  const std::uint32_t h = Hash(static_cast<std::uint32_t>(x) * 73856093U ^ static_cast<std::uint32_t>(z) * 19349663U ^
                               static_cast<std::uint32_t>(seed) * 83492791U);
  return (h & 0xffffff) / static_cast<float>(0xffffff);
}

// Blends the four lattice values around the point, first along x and then along z, so the result
// stays in 0..1. floor rather than a plain cast keeps the fractions in 0..1 for negative
// coordinates as well.
float ValueNoise(int seed, float x, float z) {
  const int x0 = static_cast<int>(std::floor(x)), z0 = static_cast<int>(std::floor(z));
  float tx = x - x0, tz = z - z0;
  // Eases the fraction so that its slope is 0 at both ends; straight blending would show creases
  // along the lattice lines. A fraction of 0.25 becomes 0.0625 * 2.5 = 0.156.
  tx = tx * tx * (3 - 2 * tx);
  tz = tz * tz * (3 - 2 * tz);
  const float a = Mathf::LerpUnclamped(Lattice(seed, x0, z0), Lattice(seed, x0 + 1, z0), tx);
  const float b = Mathf::LerpUnclamped(Lattice(seed, x0, z0 + 1), Lattice(seed, x0 + 1, z0 + 1), tx);
  return Mathf::LerpUnclamped(a, b, tz);
}

// Ground grids are cut into tiles of this many cells a side; each is culled on its own and drawn
// at its own level of detail.
constexpr int kTileCells = 16;

// The triangles of one tile drawn every `step` cells: cells away from the tile's border are two
// triangles over their corners; cells on the border are fans whose border sides keep every grid
// vertex, so the border matches any neighbour at any level.
void AddTileTriangles(std::vector<std::uint32_t>& out, const Mesh& m, int nx, int tx0, int tz0, int cx, int cz,
                      int step) {
  auto index = [&](int i, int k) { return static_cast<std::uint32_t>(k * nx + i); };
  // Callers may pass corners in either order: the sign of up decides whether b and c are swapped,
  // so all the triangles stored wind the same way. Only x and z count, not heights. With (x, z)
  // corners (0, 0), (1, 0), (1, 1), up is 0 * 1 - 1 * 1 = -1, and the triangle is stored as a, c,
  // b.
  auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 pa = m.vertices[a].position, pb = m.vertices[b].position, pc = m.vertices[c].position;
    const Vector3 ab = pb - pa, ac = pc - pa;
    const float up = ab.z * ac.x - ab.x * ac.z;  // y of Cross(ab, ac)
    if (up == 0) return;                         // collinear on the grid
    out.push_back(a);
    if (up > 0) {
      out.push_back(b);
      out.push_back(c);
    } else {
      out.push_back(c);
      out.push_back(b);
    }
  };
  const int tx1 = tx0 + cx, tz1 = tz0 + cz;
  for (int k0 = tz0; k0 < tz1; k0 += step) {
    // The last cell of a tile may be narrower than step: 6 cells at step 4 are drawn as one cell
    // of 4 and one of 2.
    const int k1 = std::min(k0 + step, tz1);
    for (int i0 = tx0; i0 < tx1; i0 += step) {
      const int i1 = std::min(i0 + step, tx1);
      const bool south = k0 == tz0, north = k1 == tz1, west = i0 == tx0, east = i1 == tx1;
      if (step == 1 || !(south || north || west || east)) {
        // i0 and k0 are multiples of step, as tiles start at multiples of kTileCells, so this is
        // the cell's column plus row and the diagonals alternate at every level. At step 4, i0 = 8
        // and k0 = 4 give 3, the second way of cutting.
        if (((i0 + k0) / step) % 2 == 0) {
          add(index(i0, k0), index(i1, k0), index(i1, k1));
          add(index(i0, k0), index(i1, k1), index(i0, k1));
        } else {
          add(index(i0, k0), index(i1, k0), index(i0, k1));
          add(index(i1, k0), index(i1, k1), index(i0, k1));
        }
        continue;
      }
      // Round the cell's edge: south west to east, east, north east to west, west.
      std::vector<std::uint32_t> ring;
      // A side on the tile's border advances one sample at a time; any other side jumps its whole
      // length and adds just its first corner. Each loop stops short of its last corner, which the
      // next loop starts with, so no vertex comes twice. At step 4 a cell in the south west corner
      // gets 4 + 1 + 1 + 4 = 10 vertices and so 10 triangles.
      for (int i = i0; i < i1; i += south ? 1 : i1 - i0) ring.push_back(index(i, k0));
      for (int k = k0; k < k1; k += east ? 1 : k1 - k0) ring.push_back(index(i1, k));
      for (int i = i1; i > i0; i -= north ? 1 : i1 - i0) ring.push_back(index(i, k1));
      for (int k = k1; k > k0; k -= west ? 1 : k1 - k0) ring.push_back(index(i0, k));
      // Cells are even-sized (tiles with an odd side are drawn at full detail only), so the
      // middle is a sample.
      const std::uint32_t centre = index((i0 + i1) / 2, (k0 + k1) / 2);
      for (size_t j = 0; j < ring.size(); ++j) add(centre, ring[j], ring[(j + 1) % ring.size()]);
    }
  }
}

// How far the tile drawn every `step` cells strays from the grid: the largest difference between
// a sample and the bilinear surface over the corners of its drawn cell.
float TileError(const std::vector<float>& y, int nx, int tx0, int tz0, int cx, int cz, int step) {
  float worst = 0;
  for (int k0 = tz0; k0 < tz0 + cz; k0 += step) {
    const int k1 = std::min(k0 + step, tz0 + cz);
    for (int i0 = tx0; i0 < tx0 + cx; i0 += step) {
      const int i1 = std::min(i0 + step, tx0 + cx);
      auto h = [&](int i, int k) { return y[static_cast<size_t>(k) * nx + i]; };
      // Includes the samples on both edges of the cell. At its four corners the difference is 0,
      // so what counts are the samples the coarser cell skips: level corners at 0 around a sample
      // at 3 give an error of 3.
      for (int k = k0; k <= k1; ++k)
        for (int i = i0; i <= i1; ++i) {
          const float u = static_cast<float>(i - i0) / (i1 - i0), v = static_cast<float>(k - k0) / (k1 - k0);
          const float flat = (h(i0, k0) * (1 - u) + h(i1, k0) * u) * (1 - v) + (h(i0, k1) * (1 - u) + h(i1, k1) * u) * v;
          worst = Mathf::Max(worst, Mathf::Abs(h(i, k) - flat));
        }
    }
  }
  return worst;
}

// The vertices are written once, at full resolution, and the levels differ only in which of them
// their indices use. The order of the passes matters: AddTileTriangles reads the positions, and
// the levels are attached to tiles that must already exist.
void BuildTerrain(Mesh& m, const MeshDescription& d) {
  const std::vector<float> y = MeshFactory::TerrainHeights(d);
  const int nx = d.resolutionX, nz = d.resolutionZ;
  const float dx = d.size.x / (nx - 1), dz = d.size.z / (nz - 1);
  m.surface = MeshSurface::Terrain;
  m.colorByHeight = d.colorByHeight;
  if (d.hasShore) m.shoreHeight = d.shoreHeight;
  // Snow on mountains only: above about four fifths of the top, and never below 600.
  m.snowHeight = Mathf::Max(d.size.y * 0.78f, 600.0f);
  // Clamps to the grid, so that the normals below can ask for neighbours beyond the edge and get
  // the edge sample itself.
  auto h = [&](int i, int k) {
    return y[static_cast<size_t>(Mathf::Clamp(k, 0, nz - 1)) * nx + static_cast<size_t>(Mathf::Clamp(i, 0, nx - 1))];
  };
  m.vertices.resize(static_cast<size_t>(nx) * nz);
  for (int k = 0; k < nz; ++k)
    for (int i = 0; i < nx; ++i) {
      MeshVertex& v = m.vertices[static_cast<size_t>(k) * nx + i];
      v.position = {dx * i, h(i, k), dz * k};
      // Smooth normals from the neighbours' heights (one-sided at the edges).
      const float wx = dx * static_cast<float>(Mathf::Min(i + 1, nx - 1) - Mathf::Max(i - 1, 0));
      // The distance between the two samples actually compared: two cells inside the grid, one
      // cell at its edges.
      const float wz = dz * static_cast<float>(Mathf::Min(k + 1, nz - 1) - Mathf::Max(k - 1, 0));
      // The normal of a height field is (-slope along x, 1, -slope along z). Neighbours at heights
      // 0 and 2, two units apart along x, give (0 - 2) / 2 = -1, a normal leaning back towards -x,
      // away from the rise.
      v.normal = Vector3{(h(i - 1, k) - h(i + 1, k)) / wx, 1.0f, (h(i, k - 1) - h(i, k + 1)) / wz}.normalized();
      v.uv = {static_cast<float>(i) / (nx - 1), static_cast<float>(k) / (nz - 1)};
    }
  // Tiles, and their index ranges level by level (all tiles' finest ranges first), so that tiles
  // next to each other at the same level follow each other in the index buffer.
  for (int tz0 = 0; tz0 < nz - 1; tz0 += kTileCells)
    for (int tx0 = 0; tx0 < nx - 1; tx0 += kTileCells) {
      MeshTile tile;
      // The last tile of a row or column takes what is left: 40 samples are 39 cells, cut into
      // tiles of 16, 16 and 7.
      const int cx = Mathf::Min(kTileCells, nx - 1 - tx0), cz = Mathf::Min(kTileCells, nz - 1 - tz0);
      float lo = h(tx0, tz0), hi = lo;
      // Runs up to and including the far border, whose samples are shared with the next tile.
      // Coarser levels use some of these same vertices, so the one box holds for every level.
      for (int k = tz0; k <= tz0 + cz; ++k)
        for (int i = tx0; i <= tx0 + cx; ++i) lo = Mathf::Min(lo, h(i, k)), hi = Mathf::Max(hi, h(i, k));
      tile.boundsMin = {dx * tx0, lo, dz * tz0};
      tile.boundsMax = {dx * (tx0 + cx), hi, dz * (tz0 + cz)};
      m.tiles.push_back(tile);
    }
  for (int step = 1;; step *= 2) {
    // Counts the tiles in the order in which they were pushed above, so both pairs of loops must
    // run the same way. It advances in the loop header, so a tile that is skipped still uses up
    // its number.
    size_t t = 0;
    for (int tz0 = 0; tz0 < nz - 1; tz0 += kTileCells)
      for (int tx0 = 0; tx0 < nx - 1; tx0 += kTileCells, ++t) {
        const int cx = Mathf::Min(kTileCells, nx - 1 - tx0), cz = Mathf::Min(kTileCells, nz - 1 - tz0);
        // A tile with an odd side (the last of a grid whose cells do not come in pairs) has no
        // middle sample in its coarse cells: it keeps its full detail.
        if (step > 1 && (cx % 2 || cz % 2)) continue;
        MeshTile::Level level;
        // Taken before the triangles are appended; the growth of the index buffer afterwards is
        // the level's count.
        level.firstIndex = static_cast<int>(m.indices.size());
        level.step = step;
        AddTileTriangles(m.indices, m, nx, tx0, tz0, cx, cz, step);
        level.indexCount = static_cast<int>(m.indices.size()) - level.firstIndex;
        level.error = step == 1 ? 0 : TileError(y, nx, tx0, tz0, cx, cz, step);
        m.tiles[t].levels.push_back(level);
      }
    // Ends after steps 1, 2, 4, 8 and 16. At 16 a full tile is a single fan of 64 triangles
    // instead of 512.
    if (step >= kTileCells) break;
  }
}

void BuildWater(Mesh& m, const MeshDescription& d) {
  // A flat surface in a few large cells; the waves are drawn by the shader.
  const int n = d.segments + 1;
  // segments counts cells, so there is one sample more per side: 24 segments need 25 x 25 zero
  // heights. The origin at minus half the size centres the sheet.
  std::vector<float> y(static_cast<size_t>(n) * n, 0.0f);
  BuildGrid(m, n, n, d.size.x, d.size.z, {-d.size.x * 0.5f, 0, -d.size.z * 0.5f}, y,
            [](Vector3, Vector3, Vector3, int, int, int) { return Color::white(); });
  m.surface = MeshSurface::Water;
  m.waveHeight = d.waveHeight;
}

void BuildPlane(Mesh& m, const MeshDescription& d) {
  const int n = d.segments + 1;
  std::vector<float> y(static_cast<size_t>(n) * n, 0.0f);
  BuildGrid(m, n, n, d.size.x, d.size.z, {-d.size.x * 0.5f, 0, -d.size.z * 0.5f}, y,
            [](Vector3, Vector3, Vector3, int, int, int) { return Color::white(); });
}

}  // namespace

// Heights that are given are returned as they are, without scaling to size.y; a list of any other
// length counts as none and the hills are generated.
std::vector<float> MeshFactory::TerrainHeights(const MeshDescription& d) {
  const size_t count = static_cast<size_t>(d.resolutionX) * static_cast<size_t>(d.resolutionZ);
  if (d.heights.size() == count) return d.heights;
  std::vector<float> out(count);
  // Rolling hills: octaves of value noise, lower at the edges of nothing in particular.
  const float base = 4.0f / Mathf::Max(d.resolutionX, d.resolutionZ) * 4.0f;
  float maxValue = 0;
  for (int k = 0; k < d.resolutionZ; ++k) {
    for (int i = 0; i < d.resolutionX; ++i) {
      // The starting frequency is 16 divided by the larger resolution, so the longer side spans
      // about 16 noise cells however finely it is sampled.
      float v = 0, amplitude = 1, frequency = base, total = 0;
      for (int o = 0; o < 5; ++o) {
        v += ValueNoise(d.seed + o * 101, i * frequency, k * frequency) * amplitude;
        total += amplitude;
        // Each octave is twice as fine and weaker by this factor. Roughness 0 leaves only the
        // first, broad one; 1 gives all five the same weight. At 0.5 the weights add up to 1.9375,
        // and dividing by that total brings the sum back to 0..1.
        amplitude *= Mathf::Clamp(d.roughness, 0.0f, 1.0f);
        frequency *= 2;
      }
      v /= total;
      out[static_cast<size_t>(k) * d.resolutionX + i] = v;
      maxValue = Mathf::Max(maxValue, v);
    }
  }
  // Needs a second pass because the highest sample must be known first. That sample lands on
  // size.y and the rest keep their proportion to it: with a peak of 0.8 and size.y 20, a sample of
  // 0.4 becomes 10. The lowest point is not moved down to 0.
  for (float& v : out) v = maxValue > 0 ? v / maxValue * d.size.y : 0;
  return out;
}

std::shared_ptr<Mesh> MeshFactory::Build(const MeshDescription& d) {
  auto mesh = std::make_shared<Mesh>();
  switch (d.shape) {
    case Shape::None:
      return nullptr;
    case Shape::Box:
      BuildBox(*mesh, d.size);
      break;
    case Shape::Sphere:
      // A sphere is one band from pole to pole around the origin.
      BuildSphereBand(*mesh, d.radius, d.segments, d.rings, -Mathf::PI * 0.5f, Mathf::PI * 0.5f, Vector3::zero(), 0, 1);
      break;
    case Shape::Cylinder:
      BuildCylinder(*mesh, d.radius, d.height, d.segments);
      break;
    case Shape::Cone:
      BuildCone(*mesh, d.radius, d.height, d.segments);
      break;
    case Shape::Torus:
      BuildTorus(*mesh, d.radius, d.tubeRadius, d.segments, d.tubeSegments);
      break;
    case Shape::Capsule:
      BuildCapsule(*mesh, d.radius, d.height, d.segments, d.rings);
      break;
    case Shape::Plane:
      BuildPlane(*mesh, d);
      break;
    case Shape::Water:
      BuildWater(*mesh, d);
      break;
    case Shape::Terrain:
      BuildTerrain(*mesh, d);
      break;
  }
  // Comes last because it needs the finished geometry.
  mesh->RecalculateBounds();
  return mesh;
}

namespace {
std::mutex cacheMutex;
// Holds weak pointers, so the cache itself keeps no mesh alive: a mesh goes when its last user
// lets go of it. Its key stays behind until the mesh is built again or the cache is cleared. Use
// the map only with cacheMutex held.
std::map<std::string, std::weak_ptr<const Mesh>>& MeshCache() {
  static std::map<std::string, std::weak_ptr<const Mesh>> cache;
  return cache;
}
}  // namespace

// The lock is held while building, so two threads that ask for the same description cannot both
// build it, though callers with other descriptions wait as well. The mutex is not recursive:
// nothing that Build calls may call Get or ClearCache.
std::shared_ptr<const Mesh> MeshFactory::Get(const MeshDescription& d) {
  if (d.shape == Shape::None) return nullptr;
  const std::string key = d.Key();
  std::lock_guard<std::mutex> lock(cacheMutex);
  auto& cache = MeshCache();
  // An entry whose mesh has gone yields null from lock; the code then builds afresh and overwrites
  // that entry.
  if (auto it = cache.find(key); it != cache.end())
    if (auto alive = it->second.lock()) return alive;
  std::shared_ptr<const Mesh> mesh = Build(d);
  cache[key] = mesh;
  return mesh;
}

// Meshes still in use stay valid with their owners, but a later Get builds a new one that those
// owners do not share.
void MeshFactory::ClearCache() {
  std::lock_guard<std::mutex> lock(cacheMutex);
  MeshCache().clear();
}

}  // namespace platform
