// The showcase scene drawn in a window under Xvfb (started here when there is no display) and its
// pixels examined. A thumb opens the throttle; four seconds later the scene is held still (time
// scale 0), so every redraw shows the same moment. A part is proven to be drawn by drawing again
// without it and seeing its pixels change; then its colours are checked where it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "flight/JetParticleEffect.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/device/Window.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"
#include "tests/platform/device/XvfbDisplay.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kHiddenLayer = 31;

struct Pixel {
  int r = 0, g = 0, b = 0;
  int luminance() const { return (r * 299 + g * 587 + b * 114) / 1000; }
  int spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }
  int DistanceTo(const Pixel& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
  static Pixel Of(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b)};
  }
};

// The share of each channel in the sum: the hue and saturation without the brightness, so a lit
// face and a shaded face of one material compare equal.
struct Chroma {
  float r, g, b;
  explicit Chroma(const Pixel& p) {
    const float sum = static_cast<float>(p.r + p.g + p.b) + 1;
    r = p.r / sum, g = p.g / sum, b = p.b / sum;
  }
  float DistanceTo(const Chroma& o) const {
    return std::max({std::abs(r - o.r), std::abs(g - o.g), std::abs(b - o.b)});
  }
};

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;  // top row first

  // x, y in screen pixels from the bottom-left, as the engine gives them.
  Pixel At(int x, int y) const {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    const size_t i = (static_cast<size_t>(height - 1 - y) * width + x) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  Pixel At(Vector2 p) const { return At(static_cast<int>(p.x), static_cast<int>(p.y)); }
};

// Visits the whole pixels of a screen rectangle (clipped to the picture).
void ForEachPixel(const Rect& r, const std::function<void(int, int)>& f) {
  const int x0 = std::max(0, static_cast<int>(std::ceil(r.xMin()))), x1 = std::min(kWidth, static_cast<int>(r.xMax()));
  const int y0 = std::max(0, static_cast<int>(std::ceil(r.yMin()))), y1 = std::min(kHeight, static_cast<int>(r.yMax()));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) f(x, y);
}

const Rect kScreen{0, 0, kWidth, kHeight};

struct Difference {
  std::vector<std::pair<int, int>> changed;  // pixels that differ noticeably
  Rect bounds;
};

Difference Compare(const Picture& with, const Picture& without, const Rect& region, int threshold = 40) {
  Difference d;
  float x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;
  ForEachPixel(region, [&](int x, int y) {
    if (with.At(x, y).DistanceTo(without.At(x, y)) < threshold) return;
    d.changed.emplace_back(x, y);
    x0 = std::min(x0, static_cast<float>(x)), y0 = std::min(y0, static_cast<float>(y));
    x1 = std::max(x1, x + 1.0f), y1 = std::max(y1, y + 1.0f);
  });
  if (!d.changed.empty()) d.bounds = Rect::MinMaxRect(x0, y0, x1, y1);
  return d;
}

class ShowcasePicture : public ::testing::Test {
 protected:
  struct World {
    platform::Window window;
    std::unique_ptr<platform::Engine> engine;
    platform::RenderSystem* render = nullptr;
    std::unique_ptr<platform::UiRenderer> ui;
    Picture full;
  };
  static inline World* world_ = nullptr;
  static inline std::string setUpError_;

  static void SetUpTestSuite() {
    std::string error;
    if (!testing_support::XvfbDisplay::Ensure(error)) {
      setUpError_ = error;
      return;
    }
    world_ = new World;
    platform::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    options.vsync = false;
    if (!world_->window.Open(options, error)) {
      setUpError_ = error;
      return;
    }
    world_->engine = std::make_unique<platform::Engine>();
    world_->engine->GetOrCreateModule<platform::EventSystem>();
    world_->render = &world_->engine->GetOrCreateModule<platform::RenderSystem>();
    world_->ui = std::make_unique<platform::UiRenderer>(*world_->render);
    if (!world_->engine->scenes().LoadNow("Showcase")) setUpError_ = "the showcase scene did not load";
    if (setUpError_.empty()) OpenTheThrottle();
    if (!setUpError_.empty()) return;
    platform::Time::SetTimeScale(0);
    world_->full = Draw();
    // Kept next to the windowed run's screenshot for people to look at.
    const std::filesystem::path artifacts = std::filesystem::path(CONTRAIL_BINARY_DIR) / "artifacts";
    std::filesystem::create_directories(artifacts);
    // Test processes may run side by side: each writes its own file and moves it into place.
    const std::filesystem::path shot = artifacts / "showcase_examined.png";
    const std::filesystem::path part = shot.string() + "." + std::to_string(getpid());
    const Picture& p = world_->full;
    if (!platform::PngImage::Write(part.string(), p.width, p.height, p.rgba.data(), error)) {
      setUpError_ = error;
      return;
    }
    std::error_code moved;
    std::filesystem::rename(part, shot, moved);
    if (moved) setUpError_ = "cannot keep " + shot.string() + ": " + moved.message();
  }

  // A thumb pushes the throttle bar to 0.6; four seconds later the engines have spooled up, the
  // jets' exhaust burns at full length and the moment is held.
  static void OpenTheThrottle() {
    platform::Engine& engine = *world_->engine;
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) engine.RunFrame(1.0f / 60.0f);
    };
    frames(3);
    GameObject* barObject = GameObject::Find("Canvas/ThrottleBar");
    platform::Scrollbar* bar = barObject ? barObject->GetComponent<platform::Scrollbar>() : nullptr;
    if (!bar) {
      setUpError_ = "no throttle bar";
      return;
    }
    platform::Input::FeedTouch(0, platform::TouchPhase::Began, bar->HandleCentreAt(0));
    frames(1);
    for (float v : {0.2f, 0.4f, 0.6f}) {
      platform::Input::FeedTouch(0, platform::TouchPhase::Moved, bar->HandleCentreAt(v));
      frames(1);
    }
    platform::Input::FeedTouch(0, platform::TouchPhase::Ended, bar->HandleCentreAt(0.6f));
    frames(240);
    if (std::abs(bar->value() - 0.6f) > 0.01f) setUpError_ = "the throttle bar did not follow the thumb";
  }

  static void TearDownTestSuite() {
    platform::Time::SetTimeScale(1);
    if (world_) {
      world_->ui.reset();
      world_->engine.reset();  // GL objects go while the context lives
      world_->window.Close();
    }
    delete world_;
    world_ = nullptr;
  }

  void SetUp() override {
    ASSERT_TRUE(setUpError_.empty()) << setUpError_;
    ASSERT_NE(world_, nullptr);
  }

  static Picture Draw() {
    Picture p;
    world_->engine->RunFrame(1.0f / 60.0f);
    EXPECT_TRUE(world_->render->error().empty()) << world_->render->error();
    EXPECT_TRUE(world_->render->ReadPixels(p.width, p.height, p.rgba));
    world_->window.SwapBuffers();
    return p;
  }

  const Picture& full() const { return world_->full; }
  static platform::Camera& camera() { return *platform::Camera::main(); }

  static GameObject& Object(const std::string& path) {
    GameObject* g = GameObject::Find(path);
    if (!g) throw std::runtime_error("no object " + path);
    return *g;
  }

  // The frame drawn with 3-D objects left out by the camera (with everything under them, or not).
  static Picture DrawWithout3d(const std::vector<GameObject*>& objects, bool children = true) {
    std::vector<std::pair<GameObject*, int>> layers;
    std::function<void(GameObject&)> hide = [&](GameObject& g) {
      layers.emplace_back(&g, g.layer());
      g.SetLayer(kHiddenLayer);
      if (children)
        for (platform::Transform* c : g.transform().children()) hide(c->gameObject());
    };
    for (GameObject* g : objects) hide(*g);
    const int mask = camera().cullingMask;
    camera().cullingMask = mask & ~(1 << kHiddenLayer);
    Picture p = Draw();
    camera().cullingMask = mask;
    for (auto& [g, layer] : layers) g->SetLayer(layer);
    return p;
  }
  static Picture DrawWithout3d(GameObject& root) { return DrawWithout3d(std::vector<GameObject*>{&root}); }

  // The frame drawn with a UI object hidden.
  static Picture DrawWithoutUi(GameObject& g) {
    g.SetActive(false);
    Picture p = Draw();
    g.SetActive(true);
    return p;
  }

  static Rect ScreenRectOf(const GameObject& g) { return platform::RectTransform::GeometryOf(g).ScreenRect(); }

  // Whether a canvas graphic covers the screen point (so the world there is not visible).
  static bool UnderUi(Vector2 p) { return platform::EventSystem::Find()->Raycast(p) != nullptr; }

  // Where the camera ray through a pixel meets the ground plane (false above the horizon).
  static bool GroundPoint(Vector2 screen, Vector3& at) {
    const platform::Ray ray = camera().ScreenPointToRay(screen + Vector2{0.5f, 0.5f});
    if (ray.direction.y > -1e-3f) return false;
    at = ray.GetPoint(-ray.origin.y / ray.direction.y);
    return true;
  }

  // The ground rectangle of a plane or water mesh (x, z), from its object's pose and size.
  static Rect GroundRect(const std::string& path) {
    const GameObject& g = Object(path);
    const platform::MeshRenderer* r = g.GetComponent<platform::MeshRenderer>();
    const Vector3 size = r->description().size;
    const Vector3 centre = g.transform().position();
    // Planes turned a quarter round swap their sides.
    const bool turned = std::abs(std::remainder(g.transform().eulerAngles().y, 180.0f)) > 45;
    const float sx = turned ? size.z : size.x, sz = turned ? size.x : size.z;
    return Rect::MinMaxRect(centre.x - sx / 2, centre.z - sz / 2, centre.x + sx / 2, centre.z + sz / 2);
  }
};

TEST_F(ShowcasePicture, IsDrawnInAFewCalls) {
  EXPECT_EQ(full().width, kWidth);
  EXPECT_EQ(full().height, kHeight);
  // Twelve crafts of many parts, terrain, sea, exhaust: batching keeps it to a few dozen calls.
  EXPECT_LT(world_->render->lastFrameStats().drawCalls, 100);
  EXPECT_LE(world_->ui->lastDrawCalls(), 4);
}

TEST_F(ShowcasePicture, SkyIsBlueAboveTheHorizonAndDeepensTowardsTheTop) {
  // The right half has nothing that reaches above the horizon, so every pixel whose ray climbs
  // and that no widget covers is sky.
  struct Band {
    int n = 0, blue = 0;
    long long blueness = 0;  // sum of b - r
  } top, low;
  int topRow = kHeight;
  for (int y = kHeight - 1; y >= 0; y -= 3)
    for (int x = kWidth / 2; x < kWidth; x += 5) {
      const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
      const float up = camera().ScreenPointToRay(p).direction.y;
      if (up < 0.02f || (up > 0.06f && up < 0.11f) || UnderUi(p)) continue;
      const Pixel px = full().At(x, y);
      Band& band = up >= 0.11f ? top : low;
      ++band.n;
      band.blue += px.b > px.r + 15 && px.b >= px.g;
      band.blueness += px.b - px.r;
      topRow = std::min(topRow, kHeight - 1 - y);
    }
  ASSERT_GT(top.n, 200);
  ASSERT_GT(low.n, 200);
  EXPECT_LT(topRow, 10) << "the top of the picture shows sky between the widgets";
  // Clouds cover some of it.
  EXPECT_GT(top.blue, top.n * 6 / 10);
  EXPECT_GT(low.blue, low.n * 6 / 10);
  EXPECT_GT(top.blueness / top.n, low.blueness / low.n + 10) << "deeper blue high up than near the haze";
}

TEST_F(ShowcasePicture, SeaRunwayAndGrassHaveTheirColoursWhereTheyLie) {
  const Rect sea = GroundRect("Sea"), runway = GroundRect("Runway"), grass = GroundRect("Grass");
  struct Count {
    int n = 0, ok = 0;
  } seaNear, runwayCount, grassCount;
  for (int y = 0; y < kHeight; y += 3)
    for (int x = 0; x < kWidth; x += 3) {
      const Vector2 p{static_cast<float>(x), static_cast<float>(y)};
      Vector3 at;
      if (UnderUi(p) || !GroundPoint(p, at)) continue;
      const Vector2 flat{at.x, at.z};
      const Pixel px = full().At(x, y);
      if (sea.Contains(flat) && (at - camera().transform().position()).magnitude() < 800) {
        ++seaNear.n;
        seaNear.ok += px.b > px.r + 50 && px.b > px.g;
      } else if (runway.Contains(flat)) {
        ++runwayCount.n;  // asphalt and its white paint: no colour to speak of
        runwayCount.ok += px.spread() < 30 && px.luminance() > 40;
      } else if (grass.Contains(flat) && !runway.Contains(flat)) {
        ++grassCount.n;
        grassCount.ok += px.g > px.r + 20 && px.g > px.b + 20;
      }
    }
  ASSERT_GT(seaNear.n, 300);
  ASSERT_GT(runwayCount.n, 2000);
  ASSERT_GT(grassCount.n, 5000);
  EXPECT_GT(seaNear.ok, seaNear.n * 9 / 10) << "sea blue";
  // The crafts and their exhaust stand on part of the runway.
  EXPECT_GT(runwayCount.ok, runwayCount.n * 6 / 10) << "runway grey";
  EXPECT_GT(grassCount.ok, grassCount.n * 8 / 10) << "grass green";
}

TEST_F(ShowcasePicture, HillsStandInTheHazeOfTheFog) {
  GameObject& hills = Object("Hills");
  const Difference d = Compare(full(), DrawWithout3d(hills), kScreen);
  ASSERT_GT(d.changed.size(), 3000u) << "the hills are drawn";

  platform::RenderSettings& settings = *platform::RenderSettings::Active();
  const Pixel fog = Pixel::Of(settings.fogColor);
  const bool fogOn = settings.fog;
  settings.fog = false;
  const Picture clear = Draw();
  settings.fog = fogOn;
  long long hazy = 0, sharp = 0;
  for (auto [x, y] : d.changed) {
    hazy += full().At(x, y).DistanceTo(fog);
    sharp += clear.At(x, y).DistanceTo(fog);
  }
  EXPECT_LT(hazy * 10, sharp * 7) << "fog draws the distant hills towards its colour";
}

// The ground and the sea are shaded per pixel: the hills show several colours with fine detail
// between neighbouring pixels (not one flat colour a face), and the near sea carries waves (a
// flat mirror changes only smoothly from pixel to pixel).
TEST_F(ShowcasePicture, HillsShowSeveralColoursAndDetailAndTheSeaHasWaves) {
  const Difference hills = Compare(full(), DrawWithout3d(Object("Hills")), kScreen);
  ASSERT_GT(hills.changed.size(), 3000u);
  std::vector<int> bins(512, 0);
  long long detail = 0;
  int pairs = 0;
  for (auto [x, y] : hills.changed) {
    const Pixel p = full().At(x, y);
    ++bins[static_cast<size_t>((p.r / 32) * 64 + (p.g / 32) * 8 + p.b / 32)];
    const Pixel right = full().At(x + 1, y);
    if (right.DistanceTo(p) < 60) {  // leave out the hills' outline
      detail += right.DistanceTo(p);
      ++pairs;
    }
  }
  const int colours = static_cast<int>(std::count_if(
      bins.begin(), bins.end(), [&](int n) { return n > static_cast<int>(hills.changed.size() / 50); }));
  EXPECT_GE(colours, 4) << "the hills are one colour";
  ASSERT_GT(pairs, 1000);
  EXPECT_GT(static_cast<double>(detail) / pairs, 2.0) << "no detail from pixel to pixel on the hills";

  // The sea drawn again without waves: the near sea changes far less from pixel to pixel.
  platform::MeshRenderer& seaRenderer = *Object("Sea").GetComponent<platform::MeshRenderer>();
  const platform::MeshDescription waves = seaRenderer.description();
  platform::MeshDescription calm = waves;
  calm.waveHeight = 0;
  seaRenderer.SetMesh(calm);
  const Picture still = Draw();
  seaRenderer.SetMesh(waves);
  const Rect sea = GroundRect("Sea");
  // Waves bend the colour along a row; a calm sea's gradient is nearly straight over a few pixels:
  // the second difference over kGap pixels tells them apart.
  constexpr int kGap = 4;
  auto bend = [](const Picture& pic, int x, int y) {
    const Pixel a = pic.At(x - kGap, y), b = pic.At(x, y), c = pic.At(x + kGap, y);
    return std::abs(a.r + c.r - 2 * b.r) + std::abs(a.g + c.g - 2 * b.g) + std::abs(a.b + c.b - 2 * b.b);
  };
  long long rough = 0, smooth = 0;
  int samples = 0;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = kGap; x + kGap < kWidth; x += 2) {
      bool onSea = true;
      for (int dx : {-kGap, kGap}) {
        const Vector2 p{static_cast<float>(x + dx), static_cast<float>(y)};
        Vector3 at;
        onSea = onSea && !UnderUi(p) && GroundPoint(p, at) && sea.Contains(Vector2{at.x, at.z}) &&
                (at - camera().transform().position()).magnitude() < 800;
      }
      if (!onSea) continue;
      rough += bend(full(), x, y);
      smooth += bend(still, x, y);
      ++samples;
    }
  ASSERT_GT(samples, 300);
  // Far off and at a grazing angle the waves are small on the screen: a quarter more bending
  // than the calm sea's (which is the bytes' rounding) already means waves.
  EXPECT_GT(rough, smooth * 5 / 4) << "the sea has no waves";
}

TEST_F(ShowcasePicture, EachCraftIsDrawnWhereItStandsInItsOwnColours) {
  std::vector<Vector3> origins;
  for (int i = 1; i <= 12; ++i)
    origins.push_back(camera().WorldToScreenPoint(Object("Crafts/Craft" + std::to_string(i)).transform().position()));
  const float slot = (origins.back().x - origins.front().x) / 11;
  ASSERT_GT(slot, 60) << "the crafts are too small to tell apart";
  ASSERT_GT(origins.front().x - slot / 2, 0) << "the row runs off the picture";
  ASSERT_LT(origins.back().x + slot / 2, kWidth);

  for (int i = 1; i <= 12; ++i) {
    const std::string path = "Crafts/Craft" + std::to_string(i);
    SCOPED_TRACE(path);
    GameObject& craft = Object(path);
    const Difference d = Compare(full(), DrawWithout3d(craft), kScreen);
    ASSERT_GT(d.changed.size(), 300u) << "too little of the craft is seen";

    // It is drawn where it stands, in its own slot of the row (its exhaust included).
    const Vector3 at = origins[static_cast<size_t>(i - 1)];
    ASSERT_GT(at.z, 0);
    EXPECT_NEAR(d.bounds.center().x, at.x, slot / 2);
    EXPECT_NEAR(d.bounds.center().y, at.y, 40);
    EXPECT_LT(d.bounds.width, slot * 1.25f) << "reaches into its neighbours";

    // Its coloured pixels (paint, not white, grey or glass) are its own paint.
    std::vector<Chroma> paint;
    for (const platform::MeshRenderer* r : craft.GetComponentsInChildren<platform::MeshRenderer>()) {
      const Pixel c = Pixel::Of(r->material().color);
      if (c.spread() > 50) paint.emplace_back(c);
    }
    size_t coloured = 0, matching = 0;
    for (auto [x, y] : d.changed) {
      const Pixel p = full().At(x, y);
      if (p.spread() < 45) continue;
      ++coloured;
      const Chroma c(p);
      matching += std::any_of(paint.begin(), paint.end(), [&](const Chroma& o) { return c.DistanceTo(o) < 0.06f; });
    }
    EXPECT_GT(coloured, 20u) << "no paint to be seen";
    EXPECT_GT(matching, coloured * 8 / 10) << "the paint is not the craft's own";
  }
}

TEST_F(ShowcasePicture, JetExhaustGlowsBehindTheJets) {
  int jets = 0;
  for (int i = 1; i <= 12; ++i) {
    GameObject& craft = Object("Crafts/Craft" + std::to_string(i));
    const std::vector<flight::JetParticleEffect*> exhausts = craft.GetComponentsInChildren<flight::JetParticleEffect>();
    if (exhausts.empty()) continue;
    ++jets;
    SCOPED_TRACE(craft.name());
    // Every exhaust of the craft left out at once, so engines side by side do not cover each other.
    std::vector<GameObject*> emitters;
    for (flight::JetParticleEffect* exhaust : exhausts) {
      const platform::ParticleSystem* ps = exhaust->GetComponent<platform::ParticleSystem>();
      ASSERT_NE(ps, nullptr);
      EXPECT_GT(ps->particleCount(), 0) << exhaust->gameObject().name() << " is not burning";
      emitters.push_back(&exhaust->gameObject());
    }
    const Picture without = DrawWithout3d(emitters, /*children=*/false);
    int brighter = 0;
    ForEachPixel(kScreen,
                 [&](int x, int y) { brighter += full().At(x, y).luminance() > without.At(x, y).luminance() + 25; });
    EXPECT_GT(brighter, 40) << "no bright exhaust";
  }
  EXPECT_EQ(jets, 6) << "the business jets, airliners, the delta and the cargo jet";
}

TEST_F(ShowcasePicture, EnglishAndChineseTextShowTheirGlyphs) {
  for (const char* path : {"Canvas/Title/English", "Canvas/Title/Chinese"}) {
    SCOPED_TRACE(path);
    GameObject& g = Object(path);
    platform::Text& text = *g.GetComponent<platform::Text>();
    const Rect rect = ScreenRectOf(g);
    const std::string kept = text.text;
    text.text.clear();
    const Picture blank = Draw();
    text.text = kept;

    // Glyph ink: pixels that differ from the bare panel, bright or coloured over its dark.
    const Difference ink = Compare(full(), blank, rect, 120);
    ASSERT_GT(ink.changed.size(), 400u);
    int bright = 0, dark = 0;
    ForEachPixel(ink.bounds, [&](int x, int y) {
      const int l = full().At(x, y).luminance();
      bright += l > 170;
      dark += l < 80;
    });
    EXPECT_GT(bright, 300) << "glyph strokes";
    EXPECT_GT(dark, 300) << "panel between the strokes";
    EXPECT_TRUE(Rect::MinMaxRect(rect.xMin() - 1, rect.yMin() - 1, rect.xMax() + 1, rect.yMax() + 1)
                    .Contains(ink.bounds.center()));

    // Different characters, not one shape repeated (missing-glyph boxes): the ink's left half
    // laid over its right half does not match, however it is shifted.
    auto inked = [&](int x, int y) { return full().At(x, y).DistanceTo(blank.At(x, y)) >= 120; };
    const int x0 = static_cast<int>(ink.bounds.xMin()), width = static_cast<int>(ink.bounds.width);
    int leastDiffering = width * static_cast<int>(ink.bounds.height);
    for (int shift = width / 2 - 6; shift <= width / 2 + 6; ++shift) {
      int differing = 0;
      ForEachPixel({static_cast<float>(x0), ink.bounds.y, static_cast<float>(width - shift), ink.bounds.height},
                   [&](int x, int y) { differing += inked(x, y) != inked(x + shift, y); });
      leastDiffering = std::min(leastDiffering, differing);
    }
    EXPECT_GT(leastDiffering, static_cast<int>(ink.changed.size()) / 4);
  }
}

TEST_F(ShowcasePicture, FillBarIsFilledToSixTenths) {
  GameObject& fill = Object("Canvas/Fuel/Track/Fill");
  ASSERT_NEAR(fill.GetComponent<platform::Image>()->fillAmount, 0.6f, 1e-6f);
  const Rect r = ScreenRectOf(fill);
  const int y = static_cast<int>(r.center().y);
  int lastFilled = -1;
  for (int x = static_cast<int>(r.xMin()) + 1; x < static_cast<int>(r.xMax()) - 1; ++x) {
    const Pixel p = full().At(x, y);
    if (p.g > p.r + 60 && p.g > p.b + 40) lastFilled = x;
  }
  ASSERT_GE(lastFilled, 0) << "nothing filled";
  EXPECT_NEAR((lastFilled + 1 - r.xMin()) / r.width, 0.6f, 0.02f);
  // Beyond the fill the dark track shows.
  for (float f : {0.7f, 0.85f, 0.97f})
    EXPECT_LT(full().At(static_cast<int>(r.xMin() + f * r.width), y).luminance(), 40) << f;
  for (float f : {0.05f, 0.3f, 0.55f}) {
    const Pixel p = full().At(static_cast<int>(r.xMin() + f * r.width), y);
    EXPECT_GT(p.g, 150) << f;
  }
}

TEST_F(ShowcasePicture, ButtonsJoystickAndThrottleBarAreDrawn) {
  struct Widget {
    const char* path;
    float minimumShare;  // of the rectangle that changes when it is hidden
  };
  for (const Widget& w : {Widget{"Canvas/Buttons/Camera", 0.6f},
                          {"Canvas/Buttons/Brake", 0.6f},
                          {"Canvas/Buttons/Boost", 0.4f},
                          {"Canvas/Joystick", 0.3f},
                          {"Canvas/ThrottleBar", 0.5f}}) {
    SCOPED_TRACE(w.path);
    GameObject& g = Object(w.path);
    const Rect r = ScreenRectOf(g);
    const Difference d = Compare(full(), DrawWithoutUi(g), r, 30);
    EXPECT_GT(static_cast<float>(d.changed.size()), w.minimumShare * r.width * r.height);
  }

  // Buttons in their colours; the disabled one of the same colour is greyed out.
  auto leftOf = [&](const char* path) {
    const Rect r = ScreenRectOf(Object(path));
    return full().At(static_cast<int>(r.xMin() + 14), static_cast<int>(r.center().y));
  };
  const Pixel camera = leftOf("Canvas/Buttons/Camera"), brake = leftOf("Canvas/Buttons/Brake"),
              boost = leftOf("Canvas/Buttons/Boost");
  const Pixel cameraColour = Pixel::Of(Object("Canvas/Buttons/Camera").GetComponent<platform::Image>()->color);
  EXPECT_LT(camera.DistanceTo(cameraColour), 40);
  EXPECT_GT(brake.r, brake.b + 100);
  EXPECT_GT(boost.DistanceTo(camera), 60);

  // The joystick's knob is a bright disc in the middle of its ring; the throttle handle shows in
  // its warm colour where the bar's value puts it, and the bar's foot is bare.
  const Pixel knob = full().At(ScreenRectOf(Object("Canvas/Joystick/Knob")).center());
  EXPECT_GT(knob.luminance(), 200);
  const platform::Scrollbar& bar = *Object("Canvas/ThrottleBar").GetComponent<platform::Scrollbar>();
  const Pixel handle = full().At(bar.HandleCentreAt(bar.value()));
  const Pixel handleColour =
      Pixel::Of(Object("Canvas/ThrottleBar/SlidingArea/Handle").GetComponent<platform::Image>()->color);
  EXPECT_LT(handle.DistanceTo(handleColour), 40);
  EXPECT_GT(full().At(bar.HandleCentreAt(0)).DistanceTo(handleColour), 150);
}

}  // namespace
