// Draws real frames in a window under Xvfb (started here when there is no display) and looks at
// the pixels.
#include <GLES3/gl3.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/device/Device.h"
#include "platform/device/EventPump.h"
#include "platform/device/Window.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PngImage.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sky.h"
#include "tests/platform/device/XvfbDisplay.h"

namespace {

using platform::Camera;
using platform::GameObject;

struct Pixel {
  int r, g, b;
};

class WindowedRender : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 180;

  void SetUp() override {
    std::string error;
    ASSERT_TRUE(testing_support::XvfbDisplay::Ensure(error)) << error;
    platform::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.resizable = false;
    options.vsync = false;
    ASSERT_TRUE(window_.Open(options, error)) << error;
    engine_ = std::make_unique<platform::Engine>();
    render_ = &engine_->GetOrCreateModule<platform::RenderSystem>();
  }

  void TearDown() override {
    engine_.reset();  // GL objects go while the context lives
    window_.Close();
  }

  void LoadDemo() { ASSERT_TRUE(engine_->scenes().LoadNow("RenderDemo")); }

  // Draws one frame and keeps its pixels.
  void Draw() {
    engine_->RunFrame(1.0f / 60.0f);
    ASSERT_TRUE(render_->error().empty()) << render_->error();
    ASSERT_TRUE(render_->ReadPixels(width_, height_, pixels_));
    window_.SwapBuffers();
  }

  // x, y from the top-left, as in the picture.
  Pixel At(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }

  Camera* MainCamera() { return Camera::main(); }

  platform::Window window_;
  std::unique_ptr<platform::Engine> engine_;
  platform::RenderSystem* render_ = nullptr;
  int width_ = 0, height_ = 0;
  std::vector<unsigned char> pixels_;
};

TEST_F(WindowedRender, WindowIsGlEs3KeepsTheScreenAwakeAndSizesTheScreen) {
  EXPECT_NE(window_.glVersion().find("OpenGL ES 3"), std::string::npos) << window_.glVersion();
  EXPECT_EQ(platform::Screen::width(), kWidth);
  EXPECT_EQ(platform::Screen::height(), kHeight);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  platform::Device::SetScreenSleepAllowed(true);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  platform::Device::SetScreenSleepAllowed(false);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
}

TEST_F(WindowedRender, DemoSceneShowsTheRedBoxInTheCentreUnderABlueSky) {
  LoadDemo();
  Draw();
  ASSERT_EQ(width_, kWidth);
  ASSERT_EQ(height_, kHeight);
  const Pixel centre = At(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 140);
  EXPECT_LT(centre.g, centre.r / 2);
  EXPECT_LT(centre.b, centre.r / 2);
  const Pixel top = At(kWidth / 2, 2);
  EXPECT_GT(top.b, top.r + 40) << top.r << " " << top.g << " " << top.b;
  // Ground below the box is green.
  const Pixel ground = At(kWidth / 2, kHeight - 3);
  EXPECT_GT(ground.g, ground.r);
  EXPECT_GT(ground.g, ground.b);
  // The whole demo, sky, terrain, sea, trees, smoke and laser included, is a handful of calls.
  EXPECT_LT(render_->lastFrameStats().drawCalls, 20);
}

TEST_F(WindowedRender, SkyParametersChangeTheColourOfTheSky) {
  LoadDemo();
  GameObject* skyObject = GameObject::Find("Sky");
  ASSERT_NE(skyObject, nullptr);
  platform::Sky* sky = skyObject->GetComponent<platform::Sky>();
  ASSERT_NE(sky, nullptr);
  Draw();
  const Pixel clear = At(kWidth / 2, 2);

  // An evening preset: strong Rayleigh, dimmer.
  sky->atmosphere.rayleighMultiplier = 18;
  sky->atmosphere.mieMultiplier = 0.8f;
  sky->atmosphere.brightness = 0.95f;
  sky->atmosphere.contrast = 1.41f;
  Draw();
  const Pixel deep = At(kWidth / 2, 2);
  EXPECT_GT(std::abs(deep.r - clear.r) + std::abs(deep.g - clear.g) + std::abs(deep.b - clear.b), 60);

  // Full fogginess: a grey veil, no blue left to speak of.
  sky->atmosphere = {};
  sky->atmosphere.fogginess = 1;
  sky->atmosphere.brightness = 0.6f;
  Draw();
  const Pixel foggy = At(kWidth / 2, 2);
  EXPECT_LT(std::abs(foggy.b - foggy.r), 20) << foggy.r << " " << foggy.g << " " << foggy.b;
}

TEST_F(WindowedRender, ViewportRectangleLimitsWhereACameraDraws) {
  LoadDemo();
  Camera* camera = MainCamera();
  ASSERT_NE(camera, nullptr);
  camera->clearFlags = platform::CameraClearFlags::SolidColor;
  camera->backgroundColor = {1, 0, 1, 1};
  // The hangar's rectangle runs past the top right; it is clipped to the screen.
  camera->SetRect({0.19f, 0.4f, 1, 1});
  Draw();
  // Left of x 0.19 and below y 0.4 nothing is drawn.
  for (auto [x, y] : {std::pair{5, kHeight - 5}, {kWidth / 2, kHeight - 5}, {5, 5}}) {
    const Pixel p = At(x, y);
    EXPECT_EQ(p.r + p.g + p.b, 0) << x << "," << y;
  }
  // Inside: the red box (now in the middle of the narrowed view) or the magenta background.
  const Pixel inside = At(kWidth - 5, 5);
  EXPECT_GT(inside.r, 100);
  // The box stays centred in the camera's own rectangle, as WorldToScreenPoint says.
  const platform::Vector3 p = camera->WorldToScreenPoint({0, 1, 0});
  const Pixel boxPixel = At(static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y));
  EXPECT_GT(boxPixel.r, 140);
  EXPECT_LT(boxPixel.b, 90);
}

TEST_F(WindowedRender, ManyBoxesOfOneMaterialAreFewDrawCalls) {
  platform::Scene& scene = engine_->activeScene();
  GameObject* cam = scene.CreateObject("Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0, 20, -60});
  cam->transform().SetEulerAngles({15, 0, 0});
  cam->AddComponent<Camera>()->clearFlags = platform::CameraClearFlags::SolidColor;
  const platform::MeshDescription box = platform::MeshDescription::Of(platform::MeshDescription::Shape::Box);
  for (int i = 0; i < 500; ++i) {
    GameObject* g = scene.CreateObject("Box " + std::to_string(i));
    g->transform().SetPosition({static_cast<float>(i % 25) * 3 - 36, 0, static_cast<float>(i / 25) * 3});
    auto* r = g->AddComponent<platform::MeshRenderer>();
    r->SetMesh(box);
    // Colours and texture offsets differ per object and still batch.
    r->material().color = i % 2 ? platform::Color{0.9f, 0.2f, 0.2f, 1} : platform::Color{0.2f, 0.4f, 0.9f, 1};
    r->material().SetTextureOffset("_MainTex", {i * 0.01f, 0});
  }
  Draw();
  const platform::RenderStats& stats = render_->lastFrameStats();
  EXPECT_GT(stats.instances, 300);  // most are in view
  EXPECT_LE(stats.drawCalls, 2);
}

TEST_F(WindowedRender, OverlaysDrawAfterTheCamerasOverTheWholeWindow) {
  LoadDemo();
  struct Corner : platform::OverlayPass {
    int calls = 0, w = 0, h = 0;
    void DrawOverlay(int widthPx, int heightPx) override {
      ++calls;
      w = widthPx;
      h = heightPx;
      // Paint the top-left corner white, as a UI panel would.
      glEnable(GL_SCISSOR_TEST);
      glScissor(0, heightPx - 10, 10, 10);
      glClearColor(1, 1, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glDisable(GL_SCISSOR_TEST);
    }
  } corner;
  render_->AddOverlayPass(&corner);
  Draw();
  render_->RemoveOverlayPass(&corner);
  EXPECT_EQ(corner.calls, 1);
  EXPECT_EQ(corner.w, kWidth);
  EXPECT_EQ(corner.h, kHeight);
  const Pixel p = At(3, 3);
  EXPECT_EQ(p.r + p.g + p.b, 255 * 3);
  Draw();
  EXPECT_EQ(corner.calls, 1);
}

TEST_F(WindowedRender, ScreenshotIsAPngOfTheFrame) {
  LoadDemo();
  engine_->RunFrame(1.0f / 60.0f);
  const std::string path = ::testing::TempDir() + "render_demo_shot.png";
  std::string error;
  ASSERT_TRUE(render_->SaveScreenshot(path, error)) << error;
  platform::PngImage image;
  ASSERT_TRUE(platform::PngImage::Read(path, image, error)) << error;
  EXPECT_EQ(image.width, kWidth);
  EXPECT_EQ(image.height, kHeight);
  // Top row is sky, bottom row ground: the picture is not upside down.
  const unsigned char* top = &image.rgba[(static_cast<size_t>(kWidth) / 2) * 4];
  const unsigned char* bottom = &image.rgba[((static_cast<size_t>(kHeight) - 1) * kWidth + kWidth / 2) * 4];
  EXPECT_GT(top[2], top[0]);
  EXPECT_GT(bottom[1], bottom[2]);
  std::remove(path.c_str());
}

// A phone may lose the GL context while the app is in the background: going there lets go of every
// GL object, and the first frame after coming back makes them again and draws the same picture.
// Short of memory, GPU copies of what was not drawn lately go.
TEST_F(WindowedRender, TheBackgroundReleasesTheGpuAndTheForegroundDrawsTheSameFrame) {
  LoadDemo();
  struct Pass : platform::OverlayPass {
    int released = 0;
    bool contextWhenReleased = false;
    void DrawOverlay(int, int) override {}
    void ReleaseGpu() override {
      ++released;
      contextWhenReleased = SDL_GL_GetCurrentContext() != nullptr;
    }
  } pass;
  render_->AddOverlayPass(&pass);
  Draw();
  const std::vector<unsigned char> before = pixels_;
  ASSERT_TRUE(render_->ready());
  const int held = render_->gpuResourceCount();
  EXPECT_GT(held, 0);

  platform::EventPump pump(&window_);
  SDL_Event e{};
  e.type = SDL_APP_WILLENTERBACKGROUND;
  pump.Handle(e, *engine_);
  EXPECT_FALSE(render_->ready());
  EXPECT_EQ(render_->gpuResourceCount(), 0);
  EXPECT_EQ(pass.released, 1);
  EXPECT_TRUE(pass.contextWhenReleased);

  e.type = SDL_APP_DIDENTERFOREGROUND;
  pump.Handle(e, *engine_);
  Draw();
  EXPECT_TRUE(render_->ready());
  EXPECT_EQ(render_->gpuResourceCount(), held);
  // The demo's smoke moves between frames; everything else is as before.
  size_t differing = 0;
  for (size_t i = 0; i < before.size(); i += 4) {
    const int d = std::abs(before[i] - pixels_[i]) + std::abs(before[i + 1] - pixels_[i + 1]) +
                  std::abs(before[i + 2] - pixels_[i + 2]);
    if (d > 24) ++differing;
  }
  EXPECT_LT(differing, before.size() / 4 / 50) << "more than 2% of the pixels changed";

  // Short of memory: hide the red box, draw, and its mesh's GPU copy goes; shown again it draws.
  GameObject* box = GameObject::Find("Red Box");
  ASSERT_NE(box, nullptr);
  box->SetActive(false);
  Draw();
  Draw();
  e.type = SDL_APP_LOWMEMORY;
  pump.Handle(e, *engine_);
  EXPECT_LT(render_->gpuResourceCount(), held);
  EXPECT_TRUE(render_->ready()) << "the renderer itself stays";
  box->SetActive(true);
  Draw();
  const Pixel centre = At(kWidth / 2, kHeight / 2);
  EXPECT_GT(centre.r, 140);
  render_->RemoveOverlayPass(&pass);
}

}  // namespace
