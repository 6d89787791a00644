/*
 * Checks the components that choose the active view, toggle two cameras by key, turn an object
 * toward a target and scroll a texture. The button tests share a loaded scene: they store a craft
 * number, press the button and compare the names of the views left active. The remaining tests
 * build their objects in code, set the component's fields before running the frames that should
 * use them, and read the result from the cameras, transform or material.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/CameraChange.h"
#include "flight/changeOffset.h"
#include "flight/lookAtDest.h"
#include "flight/switchcamera.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/store/SaveStore.h"

using namespace platform;

namespace {

// Only Chase starts active. Each anchor's x equals the number in its name, so the cockpit's
// position tells which anchor it was moved to.
constexpr const char* kViews = R"({"objects": [
  {"name": "Bridge", "components": [{"type": "Constant"}]},
  {"name": "Chase"}, {"name": "Far", "active": false}, {"name": "Cockpit", "active": false},
  {"name": "Anchors", "children": [
    {"name": "A0", "position": [0, 1, 0]}, {"name": "A3", "position": [3, 1, 2]}, {"name": "A4", "position": [4, 1, 0]},
    {"name": "A6", "position": [6, 1, 0]}, {"name": "A7", "position": [7, 1, 0]}]},
  {"name": "CameraButton", "components": [{"type": "CameraChange",
    "cameras": ["Chase", "Far", "Cockpit"],
    "position": ["Anchors/A0", "Anchors/A3", "Anchors/A4", "Anchors/A6", "Anchors/A7"]}]}
]})";

class CameraButton : public ::testing::Test {
 protected:
  void SetUp() override {
    SaveStore::Get().OpenMemory();
    auto host = std::make_unique<DesktopHost>();
    // Install hands back the host it replaces. The test keeps it, because TearDown has to put it
    // back or later tests would run with this one.
    previous = Host::Install(std::move(host));  // out of test mode, so "wuchu" reaches the log
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kViews, "views.json"));
    engine.RunFrame(0);
    button = GameObject::Find("CameraButton")->GetComponent<flight::CameraChange>();
  }
  void TearDown() override { Host::Install(std::move(previous)); }

  // The active view after each press, by name.
  std::vector<std::string> Presses(int craft, int n) {
    // Only the craft number is set here. The button's state and the active view carry over from
    // earlier presses, so a second call goes on where the first stopped.
    SaveStore::Get().SetInt("PlaneInUse", craft);
    std::vector<std::string> shown;
    for (int i = 0; i < n; ++i) {
      button->ChangeButtonCamera();
      std::string active;
      // Views are looked up by path because GameObject::Find does not return inactive objects. If
      // two are active, their names are joined, as in "Chase+Far", so a view that was not switched
      // off fails the comparison.
      for (const char* v : {"Chase", "Far", "Cockpit"})
        if (engine.activeScene().FindPath(v)->activeSelf()) active += active.empty() ? v : std::string("+") + v;
      shown.push_back(active);
    }
    return shown;
  }
  static int Count(const std::string& text, const std::string& word) {
    int n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
  }

  Engine engine;
  std::unique_ptr<Host> previous;
  flight::CameraChange* button = nullptr;
};

TEST_F(CameraButton, TwoViewCraftsAlternateBetweenChaseAndDistantViews) {
  for (int craft : {1, 2, 5, 8, 11}) {
    // Three presses end on Far. Resetting the switch makes the next craft's first press show Far
    // again instead of Chase.
    button->camSwitch = false;
    EXPECT_EQ(Presses(craft, 3), (std::vector<std::string>{"Far", "Chase", "Far"})) << "craft " << craft;
  }
}

TEST_F(CameraButton, CockpitCraftsStepThroughThreeViewsAndTheCockpitMovesToTheirAnchor) {
  // The fourth press shows the cycle closing: after Chase comes Far again.
  EXPECT_EQ(Presses(3, 4), (std::vector<std::string>{"Far", "Cockpit", "Chase", "Far"}));
  EXPECT_EQ(GameObject::Find("Cockpit"), nullptr) << "inactive again";
  EXPECT_EQ(engine.activeScene().FindPath("Cockpit")->transform().position(), (Vector3{3, 1, 2}));

  // From state 1 a single press is enough to bring the cockpit to the anchor of craft 7.
  button->camNoOpen = 1;
  Presses(7, 1);
  EXPECT_EQ(engine.activeScene().FindPath("Cockpit")->transform().position(), (Vector3{7, 1, 0}));
}

TEST_F(CameraButton, EveryPressReportsToTheHostOnceEvenWhenNothingChanges) {
  LogCapture log;
  // Two presses go to Far and back, so Chase is the view that the presses without effect must
  // leave in place.
  Presses(1, 2);
  Presses(0, 3);
  button->camNoOpen = 5;
  EXPECT_EQ(Presses(4, 1), (std::vector<std::string>{"Chase"})) << "an unknown state changes nothing";
  EXPECT_TRUE(log.Contains("No One is selected"));
  EXPECT_EQ(Presses(-1, 1), (std::vector<std::string>{"Chase"})) << "a negative craft number changes nothing";
  // 2 + 3 + 1 + 1 presses, including those that change no view.
  EXPECT_EQ(Count(log.Text(), "wuchu"), 7);
}

TEST(KeyCamera, TheCKeyTogglesBetweenTheTwoCameras) {
  Engine engine;
  GameObject* g = engine.activeScene().CreateObject("Cams");
  auto* main = g->AddComponent<Camera>();
  auto* third = g->AddComponent<Camera>();
  auto* toggle = g->AddComponent<flight::switchcamera>();
  // Both cameras are handed over before the first frame. The test never switches them itself, so
  // the starting state checked below comes from the toggle.
  toggle->cameraMain = main;
  toggle->camera3rd = third;
  engine.RunFrame(0.02f);
  EXPECT_TRUE(main->enabled());
  EXPECT_FALSE(third->enabled());
  for (bool thirdShown : {true, false, true}) {
    // Press and release each get a frame of their own, so every pass is one complete key stroke
    // and must toggle exactly once.
    Input::FeedKey(KeyCode::C, true);
    engine.RunFrame(0.02f);
    Input::FeedKey(KeyCode::C, false);
    engine.RunFrame(0.02f);
    EXPECT_EQ(third->enabled(), thirdShown);
    EXPECT_EQ(main->enabled(), !thirdShown);
  }
}

TEST(LookAt, TurnsTowardTheTargetAboutTheVerticalOnlyWhenSmooth) {
  Engine engine;
  GameObject* target = engine.activeScene().CreateObject("Target");
  // The target is to the right and also above, so a turn that took in the height would not end
  // level at Vector3::right().
  target->transform().SetPosition({100, 50, 0});
  GameObject* g = engine.activeScene().CreateObject("Turret");
  auto* look = g->AddComponent<flight::lookAtDest>();
  for (int i = 0; i < 200; ++i) engine.RunFrame(1.0f / 60);
  EXPECT_EQ(g->transform().rotation(), Quaternion::identity()) << "no target, no turn";

  look->Target = &target->transform();
  engine.RunFrame(1.0f / 60);
  // The whole turn is 90 degrees, from forward to right. One frame may cover only a small part of
  // it.
  const float firstTurn = Vector3::Angle(g->transform().forward(), Vector3::forward());
  EXPECT_GT(firstTurn, 1);
  EXPECT_LT(firstTurn, 20) << "eased by frame time x damping";
  for (int i = 0; i < 300; ++i) engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Vector3::Angle(g->transform().forward(), Vector3::right()), 0, 0.1f) << "level, toward the target";

  // Without its height the offset to the target is zero, which gives no direction to turn to.
  target->transform().SetPosition({0, 80, 0});  // straight above: keeps its heading
  engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Vector3::Angle(g->transform().forward(), Vector3::right()), 0, 0.1f);

  // Without smoothing, a single frame must bring the full turn, height included: the target is 100
  // up and 100 ahead, so 45 degrees upward.
  look->smooth = false;
  target->transform().SetPosition({0, 100, 100});
  engine.RunFrame(1.0f / 60);
  EXPECT_NEAR(Vector3::Angle(g->transform().forward(), Vector3{0, 1, 1}), 0, 0.1f) << "straight at it";
}

TEST(TextureScroll, TheMainTextureMovesAtScrollSpeedWidthsPerSecond) {
  Engine engine;
  GameObject* g = engine.activeScene().CreateObject("Water");
  auto* rend = g->AddComponent<MeshRenderer>();
  auto* scroll = g->AddComponent<flight::changeOffset>();
  scroll->rend = rend;
  // 100 frames of 0.02 s are 2 s. An offset of -1 then means the default speed is half a texture
  // width per second, toward negative x.
  for (int i = 0; i < 100; ++i) engine.RunFrame(0.02f);
  EXPECT_NEAR(rend->material().GetTextureOffset("_MainTex").x, -1.0f, 1e-4);
  EXPECT_FLOAT_EQ(rend->material().GetTextureOffset("_MainTex").y, 0);
}

}  // namespace
