/*
 * Checks generated meshes by their geometry rather than against stored vertex lists. Descriptions
 * go into the factory, and the tests measure what comes out: triangle counts, winding, normals,
 * bounds, and for tiled terrain the coverage and open edges at every level of detail. Later tests
 * feed descriptions in as scene text, to check that equal ones share a mesh and that bad ones are
 * reported. Level selection is tested on a hand-made tile with no mesh behind it.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"

namespace {

using platform::Mesh;
using platform::MeshDescription;
using platform::MeshFactory;
using platform::Vector3;
using Shape = MeshDescription::Shape;

// For every triangle: a unit normal shared by its three vertices, a winding that agrees with it,
// and (for solids) a face looking away from the reference point returned by inside.
template <class Inside>
void ExpectFlatOutward(const Mesh& mesh, Inside inside, const char* what) {
  // Three vertices belong to each triangle here, with no index list, so the loop can address them
  // as t * 3 onwards. A fatal failure leaves this helper only; the calling test carries on.
  ASSERT_EQ(mesh.vertexCount() % 3, 0) << what;
  for (int t = 0; t < mesh.triangleCount(); ++t) {
    const auto& a = mesh.vertices[t * 3];
    const auto& b = mesh.vertices[t * 3 + 1];
    const auto& c = mesh.vertices[t * 3 + 2];
    EXPECT_NEAR(a.normal.magnitude(), 1.0f, 1e-4f) << what << " triangle " << t;
    EXPECT_EQ(a.normal, b.normal);
    EXPECT_EQ(a.normal, c.normal);
    // The cross product follows the order of the vertices, so a positive dot product means winding
    // and normal agree. A triangle with no area gives zero and fails too.
    const Vector3 cross = Vector3::Cross(b.position - a.position, c.position - a.position);
    EXPECT_GT(Vector3::Dot(cross, a.normal), 0) << what << " triangle " << t << " is wound against its normal";
    const Vector3 centroid = (a.position + b.position + c.position) / 3.0f;
    // The reference point may depend on the centroid, which lets long or ring-shaped solids use
    // the nearest point of their core instead of one centre.
    EXPECT_GT(Vector3::Dot(a.normal, centroid - inside(centroid)), 0) << what << " triangle " << t << " faces inwards";
  }
}

TEST(MeshFactory, PrimitivesHaveTheirTriangleCountsAndOutwardFlatNormals) {
  auto centre = [](Vector3) { return Vector3::zero(); };
  struct Case {
    const char* name;
    MeshDescription description;
    int triangles;
  };
  MeshDescription coarseSphere = MeshDescription::Of(Shape::Sphere);
  coarseSphere.segments = 6;
  coarseSphere.rings = 4;
  // A sphere of s segments and r rings has r - 2 bands of quads and two bands of single triangles
  // at the poles, so s * (2r - 2): 12 * 14 = 168 for 12x8, and 36 for 6x4. The capsule has seven
  // quad bands of 24 triangles and two end fans of 12, which makes 192. Apart from the coarse
  // sphere, the counts rest on the default segments and rings, so changing a default changes them.
  const Case cases[] = {
      {"box", MeshDescription::Of(Shape::Box), 12},
      {"sphere 12x8", MeshDescription::Of(Shape::Sphere), 12 * (2 * 8 - 2)},  // poles are single triangles
      {"sphere 6x4", coarseSphere, 6 * (2 * 4 - 2)},
      {"cylinder", MeshDescription::Of(Shape::Cylinder), 12 * 4},           // two per side, one per cap
      {"cone", MeshDescription::Of(Shape::Cone), 12 * 2},
      {"capsule", MeshDescription::Of(Shape::Capsule), 2 * 12 * (2 * 4 - 1) + 2 * 12},
  };
  for (const Case& c : cases) {
    std::shared_ptr<Mesh> mesh = MeshFactory::Build(c.description);
    ASSERT_NE(mesh, nullptr) << c.name;
    EXPECT_EQ(mesh->triangleCount(), c.triangles) << c.name;
    if (c.description.shape == Shape::Capsule) {
      // Outward from the capsule's axis segment.
      const float half = c.description.height / 2 - c.description.radius;
      // Clamping y to the straight part gives the nearest point of the axis. On the rounded ends
      // this is the centre of the half sphere, on the side it is the point at the same height.
      ExpectFlatOutward(*mesh, [&](Vector3 p) { return Vector3{0, platform::Mathf::Clamp(p.y, -half, half), 0}; }, c.name);
    } else {
      ExpectFlatOutward(*mesh, centre, c.name);
    }
  }
  // The torus faces away from the circle through its tube.
  const MeshDescription torus = MeshDescription::Of(Shape::Torus);
  std::shared_ptr<Mesh> ring = MeshFactory::Build(torus);
  EXPECT_EQ(ring->triangleCount(), 16 * 8 * 2);
  // The tube's circle lies in the xy plane. Dropping z and scaling to the radius gives the circle
  // point closest to the triangle.
  ExpectFlatOutward(*ring, [&](Vector3 p) { return Vector3{p.x, p.y, 0}.normalized() * torus.radius; }, "torus");
}

TEST(MeshFactory, BoxFacesAreAxisAlignedAndBoundsFollowTheSize) {
  MeshDescription d = MeshDescription::Of(Shape::Box);
  d.size = {2, 4, 6};
  std::shared_ptr<Mesh> box = MeshFactory::Build(d);
  int perAxis[3] = {0, 0, 0};
  for (const auto& v : box->vertices) {
    const Vector3 n = v.normal;
    // Each comparison counts as 0 or 1, so a sum of one means the normal lies along a single axis.
    const int nonZero = (n.x != 0) + (n.y != 0) + (n.z != 0);
    ASSERT_EQ(nonZero, 1);
    perAxis[n.x != 0 ? 0 : n.y != 0 ? 1 : 2]++;
  }
  // These are vertices, not triangles: two opposite faces per axis, two triangles a face, three
  // vertices each make 12.
  EXPECT_EQ(perAxis[0], 12);
  EXPECT_EQ(perAxis[1], 12);
  EXPECT_EQ(perAxis[2], 12);
  EXPECT_EQ(box->boundsMin(), (Vector3{-1, -2, -3}));
  EXPECT_EQ(box->boundsMax(), (Vector3{1, 2, 3}));
}

TEST(MeshFactory, GroundMeshesFaceUp) {
  MeshDescription plane = MeshDescription::Of(Shape::Plane);
  plane.segments = 4;
  MeshDescription water = MeshDescription::Of(Shape::Water);
  water.segments = 6;
  MeshDescription terrain = MeshDescription::Of(Shape::Terrain);
  terrain.resolutionX = 9;
  terrain.resolutionZ = 5;
  // Plane and water take their segments as cells per side, while terrain resolution counts
  // samples: 9 x 5 samples enclose 8 x 4 cells, hence 64 triangles.
  const std::pair<MeshDescription, int> cases[] = {{plane, 4 * 4 * 2}, {water, 6 * 6 * 2}, {terrain, 8 * 4 * 2}};
  for (const auto& [d, triangles] : cases) {
    std::shared_ptr<Mesh> mesh = MeshFactory::Build(d);
    EXPECT_EQ(mesh->triangleCount(), triangles) << MeshDescription::ShapeName(d.shape);
    // Upward is tested as y above 0 rather than equal to 1, because slopes tilt the normals.
    for (const auto& v : mesh->vertices) ASSERT_GT(v.normal.y, 0) << MeshDescription::ShapeName(d.shape);
  }
}

TEST(MeshFactory, TerrainUsesGivenHeightsFromItsCornerOrGeneratesRepeatableHills) {
  MeshDescription d = MeshDescription::Of(Shape::Terrain);
  // Four samples over 30 and three over 20 both leave a spacing of 10, since the cells number one
  // less than the samples.
  d.size = {30, 10, 20};
  d.resolutionX = 4;
  d.resolutionZ = 3;
  d.heights = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  std::shared_ptr<Mesh> mesh = MeshFactory::Build(d);
  // Sample (i, k) sits at (10 i, heights[4 k + i], 10 k).
  bool foundLastCorner = false;
  for (const auto& v : mesh->vertices) {
    // Rounding undoes the spacing despite small float errors. The vertex at x = 30, z = 20 gives i
    // = 3, k = 2 and so height index 2 * 4 + 3 = 11, the last one.
    const int i = static_cast<int>(std::lround(v.position.x / 10)), k = static_cast<int>(std::lround(v.position.z / 10));
    EXPECT_FLOAT_EQ(v.position.y, d.heights[static_cast<size_t>(k * 4 + i)]);
    foundLastCorner |= i == 3 && k == 2;
  }
  EXPECT_TRUE(foundLastCorner);
  // Terrain starts at its corner and extends to positive x and z; it is not centred on the origin
  // as the box is.
  EXPECT_EQ(mesh->boundsMin(), (Vector3{0, 0, 0}));

  MeshDescription hills = MeshDescription::Of(Shape::Terrain);
  hills.resolutionX = hills.resolutionZ = 17;
  const std::vector<float> a = MeshFactory::TerrainHeights(hills);
  // Two calls with the same description must agree exactly, not just closely.
  EXPECT_EQ(a, MeshFactory::TerrainHeights(hills));
  ASSERT_EQ(a.size(), 17u * 17u);
  // Generated hills are scaled so that the highest sample reaches the full height of the size, and
  // none goes below zero.
  EXPECT_FLOAT_EQ(*std::max_element(a.begin(), a.end()), hills.size.y);
  EXPECT_GE(*std::min_element(a.begin(), a.end()), 0.0f);
  hills.seed = 2;
  EXPECT_NE(a, MeshFactory::TerrainHeights(hills));
}

// Terrain is drawn tile by tile at a level of detail each; a tile at any level must cover its
// rectangle exactly, face up, and leave only whole grid edges open on its border, so that it meets
// its neighbours without cracks whatever level they are drawn at.
TEST(MeshFactory, TerrainTilesCoverTheirCellsAtEveryLevelAndMeetOnlyAlongGridEdges) {
  MeshDescription d = MeshDescription::Of(Shape::Terrain);
  d.size = {390, 50, 360};
  d.resolutionX = 40;  // 39 x 36 cells: tiles of 16 cells and partial ones (7 and 4 cells) at the far edges
  d.resolutionZ = 37;
  d.roughness = 0.6f;
  std::shared_ptr<Mesh> mesh = MeshFactory::Build(d);
  // This terrain shares its vertices through an index list, one per grid sample, so the count is
  // the number of samples and not three per triangle.
  ASSERT_EQ(mesh->vertexCount(), 40 * 37);
  // 39 cells split into 16 + 16 + 7 and 36 into 16 + 16 + 4, three by three tiles.
  ASSERT_EQ(mesh->tiles.size(), 9u);
  EXPECT_EQ(mesh->triangleCount(), 39 * 36 * 2);
  const float cell = 10;  // 390 / 39 and 360 / 36
  // Vertices are numbered row by row along x, 40 to a row: vertex 85 is sample (5, 2).
  auto gridOf = [&](std::uint32_t v) { return std::pair<int, int>{static_cast<int>(v % 40), static_cast<int>(v / 40)}; };
  for (size_t t = 0; t < mesh->tiles.size(); ++t) {
    const platform::MeshTile& tile = mesh->tiles[t];
    SCOPED_TRACE("tile " + std::to_string(t));
    // The bounds of a tile are turned back into sample indexes, which give the rectangle that its
    // triangles have to fill.
    const int i0 = static_cast<int>(std::lround(tile.boundsMin.x / cell)), i1 = static_cast<int>(std::lround(tile.boundsMax.x / cell));
    const int k0 = static_cast<int>(std::lround(tile.boundsMin.z / cell)), k1 = static_cast<int>(std::lround(tile.boundsMax.z / cell));
    // Tiles with an odd number of cells on a side have no coarse levels.
    ASSERT_EQ(tile.levels.size(), (i1 - i0) % 2 || (k1 - k0) % 2 ? 1u : 5u);
    EXPECT_EQ(tile.levels[0].indexCount / 3, (i1 - i0) * (k1 - k0) * 2) << "full detail: two triangles a cell";
    EXPECT_EQ(tile.levels[0].error, 0);
    for (size_t l = 0; l < tile.levels.size(); ++l) {
      const platform::MeshTile::Level& level = tile.levels[l];
      SCOPED_TRACE("step " + std::to_string(level.step));
      // Each level doubles the step of the one before: 1, 2, 4, 8, 16.
      EXPECT_EQ(level.step, 1 << l);
      if (l > 0) {
        // A coarser level has to save triangles, otherwise choosing it gains nothing.
        EXPECT_LT(level.indexCount, tile.levels[l - 1].indexCount);
        EXPECT_GE(level.error, 0);
      }
      float area = 0;
      // Direction matters: two neighbouring triangles with the same winding run along their common
      // edge in opposite directions.
      std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;  // directed edge -> uses
      for (int n = level.firstIndex; n < level.firstIndex + level.indexCount; n += 3) {
        const std::uint32_t v[3] = {mesh->indices[n], mesh->indices[n + 1], mesh->indices[n + 2]};
        const Vector3 a = mesh->vertices[v[0]].position, b = mesh->vertices[v[1]].position, c = mesh->vertices[v[2]].position;
        // The y part of the cross product is twice the triangle's area seen from above. Height
        // plays no part in it, so the areas can be added up and compared with a flat rectangle.
        const float up = Vector3::Cross(b - a, c - a).y;
        ASSERT_GT(up, 0) << "triangle at index " << n << " faces down or is degenerate";
        area += up / 2;
        for (int e = 0; e < 3; ++e) {
          const auto [ia, ka] = gridOf(v[e]);
          ASSERT_TRUE(ia >= i0 && ia <= i1 && ka >= k0 && ka <= k1) << "vertex outside its tile";
          ++edges[{v[e], v[(e + 1) % 3]}];
        }
      }
      // A full tile of 16 x 16 cells must add up to 16 * 16 * 100 = 25600. Too little would mean a
      // hole, too much an overlap.
      EXPECT_NEAR(area, (i1 - i0) * (k1 - k0) * cell * cell, 1e-2f);
      for (const auto& [edge, uses] : edges) {
        // A second use in the same direction would mean that triangles overlap or are wound
        // inconsistently.
        ASSERT_EQ(uses, 1);
        if (edges.count({edge.second, edge.first})) continue;  // shared inside the tile
        const auto [ia, ka] = gridOf(edge.first);
        const auto [ib, kb] = gridOf(edge.second);
        // Both ends must lie on the same side of the tile; an edge cutting across a corner does
        // not count as border.
        const bool onBorder = (ia == ib && (ia == i0 || ia == i1)) || (ka == kb && (ka == k0 || ka == k1));
        EXPECT_TRUE(onBorder) << "open edge inside the tile: a crack";
        // One grid step is the only length allowed on the border, even at step 16. A longer edge
        // would skip samples that a finer neighbour uses, and a gap would open wherever those
        // samples are off the straight line.
        EXPECT_EQ(std::abs(ia - ib) + std::abs(ka - kb), 1) << "border edge spans several grid cells";
      }
    }
  }
  // Flat ground loses nothing at any level.
  MeshDescription flat = d;
  flat.heights.assign(40 * 37, 3.0f);
  const std::shared_ptr<Mesh> flatMesh = MeshFactory::Build(flat);
  for (const platform::MeshTile& tile : flatMesh->tiles)
    for (const platform::MeshTile::Level& level : tile.levels) EXPECT_EQ(level.error, 0);
}

TEST(MeshTile, LevelForIsTheCoarsestWhoseErrorStaysUnderThePixelLimit) {
  platform::MeshTile tile;
  // The five levels differ in their error alone, which is the value the choice depends on here.
  for (float error : {0.0f, 1.0f, 3.0f, 4.0f, 10.0f}) tile.levels.push_back({0, 0, 1, error});
  // An error e at distance d covers e * 1000 / d pixels, so with a limit of 2 the largest error
  // allowed is d / 500. At 600 that is 1.2 and picks level 1; at 4999 it is 9.998, just short of
  // the 10 that level 4 needs. At distance 0 only the level without error will do.
  struct Case {
    float distance;
    size_t level;
  };
  // 1000 pixels per unit at unit distance, at most 2 pixels of error.
  for (const Case& c : {Case{0, 0}, Case{10, 0}, Case{600, 1}, Case{1600, 2}, Case{4999, 3}, Case{1e6f, 4}})
    EXPECT_EQ(&tile.LevelFor(c.distance, 1000, 2), &tile.levels[c.level]) << c.distance;
}

TEST(MeshFactory, SceneFilesDescribeMeshesAndEqualDescriptionsShareOne) {
  platform::Engine engine;
  platform::LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "A", "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"color": "#FF0000"}}]},
    {"name": "B", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": [1, 1, 1]}}]},
    {"name": "C", "components": [{"type": "MeshRenderer", "mesh": {"shape": "box", "size": 3}}]},
    {"name": "D", "components": [{"type": "MeshRenderer", "mesh": {"shape": "cylinder", "segments": 6, "height": 4}}]}
  ]})",
                                              "fixture.json"));
  EXPECT_EQ(log.Text(), "");
  auto mesh = [](const char* name) {
    return platform::GameObject::Find(name)->GetComponent<platform::MeshRenderer>()->mesh();
  };
  // Comparing pointers shows that one mesh is shared, not merely that two look alike. The bare
  // name "box" equals an object that spells out size [1, 1, 1].
  EXPECT_EQ(mesh("A").get(), mesh("B").get());
  EXPECT_NE(mesh("A").get(), mesh("C").get());
  // A single number for size applies to all three axes, so a box of 3 reaches 1.5 from its centre.
  EXPECT_FLOAT_EQ(mesh("C")->boundsMax().x, 1.5f);
  // Six sides with four triangles each, two for the side and one for either cap, make 24.
  EXPECT_EQ(mesh("D")->triangleCount(), 24);
  EXPECT_FLOAT_EQ(mesh("D")->boundsMax().y, 2.0f);
  EXPECT_EQ(platform::GameObject::Find("A")->GetComponent<platform::MeshRenderer>()->material().color,
            platform::Color::red());
}

TEST(MeshFactory, BadMeshDescriptionsAreReportedWithTheirField) {
  struct Case {
    const char* mesh;
    const char* message;
  };
  const Case cases[] = {
      {R"("pyramid")", "unknown shape 'pyramid'"},
      {R"({"size": [1, 1, 1]})", "a mesh needs \"shape\""},
      {R"({"shape": "box", "colour": 1})", "unknown mesh member 'colour'"},
      {R"({"shape": "sphere", "segments": 2})", "segments must be in 3..512"},
      {R"({"shape": "sphere", "radius": -1})", "radius must be greater than 0"},
      {R"({"shape": "terrain", "resolutionX": 2, "resolutionZ": 2, "heights": [1, 2, 3]})",
       "terrain heights hold 3 values, resolutionX * resolutionZ is 4"},
      {R"(7)", "expected a shape name or an object"},
  };
  for (const Case& c : cases) {
    // A new engine and log for each case keep a message from an earlier case from satisfying a
    // later one.
    platform::Engine engine;
    platform::LogCapture log;
    // The fragment is placed as the value of "mesh", so it may be a string, an object or a plain
    // number.
    const std::string scene = std::string(R"({"objects": [{"name": "Thing", "components": [{"type": "MeshRenderer", "mesh": )") +
                              c.mesh + "}]}]}";
    engine.scenes().LoadNowFromText(scene, "bad.json");
    EXPECT_TRUE(log.Contains(c.message)) << c.mesh << "\n" << log.Text();
    EXPECT_TRUE(log.Contains("bad.json")) << log.Text();
    EXPECT_TRUE(log.Contains("mesh")) << log.Text();
  }
}

}  // namespace
