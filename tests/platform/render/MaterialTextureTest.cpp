/*
 * Checks textures, materials, line renderers and fog through their public calls. The picture test
 * makes a round trip: raw bytes are written as a PNG, read back into a texture and compared in
 * both row orders. The material and line tests start an engine, build objects from scene text or
 * by code, and read the component state back. Fog needs no engine, because its settings object
 * computes the factor by itself.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"

namespace {

using platform::Color;

TEST(Png, PicturesSurviveWritingAndReadingTopRowFirst) {
  const std::string path = ::testing::TempDir() + "texture_roundtrip.png";
  // 3 x 2: a red top-left pixel, a blue bottom-right one, half-transparent green in between.
  std::vector<unsigned char> rgba(3 * 2 * 4, 255);
  // Writes one pixel into the top-row-first buffer, four bytes a pixel. For (2, 1) the offset is
  // (1 * 3 + 2) * 4 = 20, the last pixel of the buffer.
  auto set = [&](int x, int y, unsigned char r, unsigned char g, unsigned char b, unsigned char a) {
    unsigned char* p = &rgba[(static_cast<size_t>(y) * 3 + x) * 4];
    p[0] = r, p[1] = g, p[2] = b, p[3] = a;
  };
  set(0, 0, 255, 0, 0, 255);
  set(1, 0, 0, 255, 0, 128);
  set(2, 1, 0, 0, 255, 255);
  std::string error;
  ASSERT_TRUE(platform::PngImage::Write(path, 3, 2, rgba.data(), error)) << error;
  auto texture = platform::Texture::FromFile(path, error);
  ASSERT_NE(texture, nullptr) << error;
  EXPECT_EQ(texture->pixels(), rgba);
  // Texture coordinates count from the bottom-left.
  EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
  EXPECT_EQ(texture->GetPixel(2, 0), Color::blue());
  // ToRgba8 packs red into the highest byte and alpha into the lowest, so green 255 with alpha 128
  // reads 0x00FF0080.
  EXPECT_EQ(texture->GetPixel(1, 1).ToRgba8(), 0x00FF0080u);
  std::remove(path.c_str());

  // The same path loaded a moment ago, so a texture remembered by path would make this fail. The
  // error has to name the file.
  EXPECT_EQ(platform::Texture::FromFile(path, error), nullptr);
  EXPECT_NE(error.find("texture_roundtrip.png"), std::string::npos) << error;
}

TEST(Materials, SceneFieldsLoadAndBadOnesAreReported) {
  platform::Engine engine;
  platform::LogCapture log;
  engine.scenes().LoadNowFromText(R"({"objects": [
    {"name": "Runway", "components": [{"type": "MeshRenderer", "mesh": "plane",
      "material": {"color": [0.5, 0.5, 0.5, 1], "texture": "generated:runway", "offset": [0.25, 0], "scale": [1, 6]}}]},
    {"name": "Bad", "components": [{"type": "MeshRenderer", "mesh": "box",
      "material": {"texture": "no/such/picture", "shine": 3}}]},
    {"name": "Generated", "components": [{"type": "MeshRenderer", "mesh": "box", "material": {"texture": "generated:glitter"}}]}
  ]})",
                                  "materials.json");
  auto* runway = platform::GameObject::Find("Runway")->GetComponent<platform::MeshRenderer>();
  const platform::Material& m = runway->material();
  ASSERT_NE(m.mainTexture, nullptr);
  EXPECT_EQ(m.mainTexture->name(), "generated:runway");
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), (platform::Vector2{0.25f, 0}));
  EXPECT_EQ(m.mainTextureScale, (platform::Vector2{1, 6}));
  // A bad texture name or member is reported, and loading goes on: the objects after "Runway"
  // still produce their own messages.
  EXPECT_TRUE(log.Contains("no/such/picture")) << log.Text();
  EXPECT_TRUE(log.Contains("unknown material member 'shine'")) << log.Text();
  EXPECT_TRUE(log.Contains("no generated texture 'generated:glitter'")) << log.Text();
}

TEST(Materials, EachRendererOwnsItsMaterialAndCopiesKeepThem) {
  platform::Engine engine;
  platform::GameObject* a = engine.activeScene().CreateObject("A");
  auto* ra = a->AddComponent<platform::MeshRenderer>();
  ra->SetMesh(platform::MeshDescription::Of(platform::MeshDescription::Shape::Box));
  ra->material().color = Color::red();
  ra->material().SetTextureOffset("_MainTex", {-0.5f, 0});
  // The copy is made after the colour and offset are set, so it starts with both. Changing the
  // copy's offset afterwards must not reach back into the original.
  platform::GameObject* b = platform::Instantiate(*a);
  auto* rb = b->GetComponent<platform::MeshRenderer>();
  rb->material().SetTextureOffset("_MainTex", {-1.5f, 0});
  EXPECT_EQ(rb->material().color, Color::red());
  EXPECT_EQ(ra->material().GetTextureOffset("_MainTex"), (platform::Vector2{-0.5f, 0}));
  // Unlike the material, the mesh is shared: both renderers point to the same object.
  EXPECT_EQ(rb->mesh().get(), ra->mesh().get());
}

TEST(Lines, PointsAreWorldOrLocalAndOutOfRangeWritesAreIgnored) {
  platform::Engine engine;
  platform::GameObject* g = engine.activeScene().CreateObject("Laser");
  g->transform().SetPosition({10, 0, 0});
  auto* lr = g->AddComponent<platform::LineRenderer>();
  lr->SetPositionCount(2);
  lr->SetPosition(1, {0, 0, 5});
  // With two positions the valid indexes are 0 and 1. Writing index 2 neither grows the line nor
  // fails, and reading it gives zero.
  lr->SetPosition(2, {9, 9, 9});
  EXPECT_EQ(lr->positionCount(), 2);
  EXPECT_EQ(lr->GetPosition(2), platform::Vector3::zero());
  // In world space the object's own position (10, 0, 0) is not added. Once the flag is cleared,
  // the same stored point becomes (10, 0, 5).
  EXPECT_EQ(lr->WorldPositions()[1], (platform::Vector3{0, 0, 5}));
  lr->useWorldSpace = false;
  EXPECT_EQ(lr->WorldPositions()[1], (platform::Vector3{10, 0, 5}));
}

TEST(Fog, FactorFollowsTheModeAndIsOffByDefault) {
  platform::RenderSettings s;
  EXPECT_EQ(s.FogFactor(1000), 0);
  s.fog = true;
  s.fogMode = platform::FogMode::Linear;
  s.fogStartDistance = 100;
  s.fogEndDistance = 300;
  EXPECT_FLOAT_EQ(s.FogFactor(50), 0);
  // Linear fog is the share of the way from start to end: (200 - 100) / (300 - 100) = 0.5.
  // Distances outside that range are clamped to 0 and 1.
  EXPECT_FLOAT_EQ(s.FogFactor(200), 0.5f);
  EXPECT_FLOAT_EQ(s.FogFactor(400), 1);
  s.fogMode = platform::FogMode::Exponential;
  s.fogDensity = 0.01f;
  // Density times distance is 0.01 * 100 = 1, which gives about 0.632.
  EXPECT_NEAR(s.FogFactor(100), 1 - std::exp(-1.0f), 1e-6);
  s.fogMode = platform::FogMode::ExponentialSquared;
  // Here the product is squared: (0.01 * 200) squared is 4, which gives about 0.982.
  EXPECT_NEAR(s.FogFactor(200), 1 - std::exp(-4.0f), 1e-6);
}

}  // namespace
