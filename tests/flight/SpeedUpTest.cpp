/*
 * Checks the switch between normal and double game speed in a small scene of its own. One test has
 * the reward paid at once, the other has a desktop host whose video must play to its end first.
 * Both go through the same mode check, which compares the static flag with the counter, sprite,
 * badge and camera tween. A host must be installed before the scene loads, and the earlier one is
 * put back at the end.
 */
#include <gtest/gtest.h>

#include "flight/SpeedUpToggle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/host/DesktopHost.h"
#include "platform/ui/Image.h"

using namespace platform;
using flight::SpeedUpToggle;

namespace {

constexpr const char* kSpeedUp = R"({"objects": [
  {"name": "Bridge", "components": [{"type": "Constant"}]},
  {"name": "RewardNode", "components": [{"type": "RewardNode"}]},
  {"name": "Camera", "components": [{"type": "Tween", "from": [0, 0, 0], "to": [0, 0, -4], "duration": 0.5}]},
  {"name": "SpeedUp", "components": [{"type": "Image", "sprite": "generated:circle"},
    {"type": "SpeedUpToggle", "buttonSpeedUp": "SpeedUp", "x_1_X2_SpeedUP": ["generated:circle", "generated:ring"],
     "camAnimOnFastSlow": "Camera", "jiaobiao": "SpeedUp/Badge"}],
   "children": [{"name": "Badge"}]}
]})";

class SpeedUp : public ::testing::Test {
 protected:
  void Load() {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(kSpeedUp, "speedup.json"));
    engine.RunFrame(0);
    toggle = GameObject::Find("SpeedUp")->GetComponent<SpeedUpToggle>();
  }
  // Frames of 0.1 s, rounded to the nearest count: 1.5 gives 15 + 0.5, cut to 15 frames.
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.RunFrame(0.1f);
  }
  // x1 or x2, checked on every piece the toggle drives.
  void ExpectMode(bool doubled) {
    EXPECT_EQ(SpeedUpToggle::doubleSpeed, doubled);
    EXPECT_EQ(toggle->speedUpCounter, doubled ? 1 : 0);
    auto* image = GameObject::Find("SpeedUp")->GetComponent<Image>();
    EXPECT_EQ(image->sprite, toggle->x_1_X2_SpeedUP[doubled ? 1 : 0]);
    EXPECT_EQ(engine.activeScene().FindPath("SpeedUp/Badge")->activeSelf(), !doubled);
    auto* tween = GameObject::Find("Camera")->GetComponent<Tween>();
    // Backwards is the way home to z 0; forwards ends at z -4.
    EXPECT_EQ(tween->isBackwards(), !doubled);
  }

  Engine engine;
  SpeedUpToggle* toggle = nullptr;
};

TEST_F(SpeedUp, InTestModeTheVideoPaysAtOnceAndSwitchingBackIsFree) {
  // Both static flags are raised first, so finding them false afterwards proves that loading
  // cleared them.
  SpeedUpToggle::singleSpeed = SpeedUpToggle::doubleSpeed = true;
  Load();
  EXPECT_FALSE(SpeedUpToggle::singleSpeed) << "every level starts at normal speed";
  EXPECT_FALSE(SpeedUpToggle::doubleSpeed);

  toggle->SpeedUp();
  ExpectMode(true);
  EXPECT_FALSE(SpeedUpToggle::singleSpeed);
  Seconds(1);
  EXPECT_NEAR(GameObject::Find("Camera")->transform().localPosition().z, -4, 1e-5) << "the camera tween ran forward";

  toggle->SpeedUp();
  ExpectMode(false);
  EXPECT_TRUE(SpeedUpToggle::singleSpeed);
  Seconds(1);
  EXPECT_NEAR(GameObject::Find("Camera")->transform().localPosition().z, 0, 1e-5);
}

TEST_F(SpeedUp, WithAHostOnlyAVideoWatchedToTheEndDoublesTheSpeed) {
  auto owned = std::make_unique<DesktopHost>();
  DesktopHost* host = owned.get();
  // The raw pointer stays usable after the move below, as long as this host remains installed.
  host->videoSeconds = 2;
  auto previous = Host::Install(std::move(owned));
  Load();

  toggle->SpeedUp();
  Seconds(1);
  host->overlay().Close();
  Seconds(3);
  EXPECT_FALSE(SpeedUpToggle::doubleSpeed) << "closed early";
  EXPECT_EQ(toggle->speedUpCounter, 0);

  toggle->SpeedUp();
  Seconds(1);
  EXPECT_FALSE(SpeedUpToggle::doubleSpeed);
  // 1 s plus 1.5 s passes the 2 s video, while the check before it, at 1 s, falls inside.
  Seconds(1.5f);
  ExpectMode(true);
  Host::Install(std::move(previous));
  SpeedUpToggle::doubleSpeed = false;
}

}  // namespace
