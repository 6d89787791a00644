// Every craft, in the real gameplay scene: it waits at level 1's start marker on its wheels, rolls
// down the runway with some throttle, and is parked again when the throttle is cut, because a
// craft on the runway stays below the throttle bar's freeze height of 80.9.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "flight/InputAxisScrollbar.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Scrollbar.h"
#include "progress/StoreKeys.h"

namespace {

using platform::GameObject;
using platform::RigidbodyConstraints;

// Compared with the y of the craft's position. WorldContentTest keeps each start marker less than
// 0.9 above a surface at 80, which is the same limit seen from the marker's side.
constexpr float kFreezeHeight = 80.9f;
constexpr float kFrame = 1.0f / 60.0f;

class RunwayParking : public ::testing::TestWithParam<int> {};

TEST_P(RunwayParking, CutThrottleWhileRollingParksTheCraft) {
  const int craft = GetParam();
  platform::SaveStore& store = platform::SaveStore::Get();
  // The level and the craft are stored before the scene loads, so that its start-up already finds
  // them.
  store.OpenMemory();
  store.SetInt(progress::keys::LevelNoOpen, 1);
  store.SetInt(progress::keys::PlaneInUse, craft);
  platform::Engine engine;
  ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
  auto run = [&](float seconds) {
    for (float t = 0; t < seconds; t += kFrame) engine.RunFrame(kFrame);
  };
  run(0.5f);
  GameObject* player = GameObject::FindWithTag("Player");
  ASSERT_NE(player, nullptr);
  auto* body = player->GetComponent<platform::Rigidbody>();
  GameObject* barObject = engine.activeScene().FindPath("Canvas/screenScenData/HudManager/ThrottleBar");
  ASSERT_TRUE(body && barObject);
  auto* bar = barObject->GetComponent<platform::Scrollbar>();
  ASSERT_NE(bar, nullptr);
  // The first half second has passed without a touch on the throttle, so the craft must still be
  // held by its constraints rather than by luck of a flat surface.
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeAll) << "waits at the marker";
  const float start = player->transform().position().y;
  EXPECT_LT(start, kFreezeHeight) << "the marker holds the craft above the freeze height";

  bar->SetValue(0.4f);
  run(0.5f);
  EXPECT_NEAR(player->transform().position().y, start, 0.05f) << "the marker is the craft's resting height";
  // Sampled after each frame for three seconds, so a short bounce over the limit fails even if the
  // craft ends up low again.
  float highest = 0;
  for (float t = 0; t < 3.0f; t += kFrame) {
    engine.RunFrame(kFrame);
    highest = std::max(highest, player->transform().position().y);
  }
  int grounded = 0;
  // Adds 1 for a wheel on the ground and 0 for one in the air, so a craft with more than three
  // wheels may have some lifted.
  for (auto* wheel : player->GetComponentsInChildren<platform::WheelCollider>()) grounded += wheel->isGrounded();
  EXPECT_GE(grounded, 3) << "rolling on its wheels";
  EXPECT_GT(body->velocity().magnitude(), 3.0f) << "rolling";
  EXPECT_LT(highest, kFreezeHeight - 0.1f) << "rolling, the craft rides clearly below the freeze height";

  bar->SetValue(0);
  // No frame runs between cutting the throttle and this check: the freeze has to happen inside the
  // SetValue call, through the bar's value-changed actions.
  EXPECT_EQ(body->GetConstraints(), RigidbodyConstraints::FreezeAll) << "parked by the cut throttle";
  EXPECT_FALSE(flight::InputAxisScrollbar::infoAboutTrottleValueForallLevel);
}

// The end of the range is excluded, so the crafts are 0 to 11.
INSTANTIATE_TEST_SUITE_P(EveryCraft, RunwayParking, ::testing::Range(0, 12),
                         [](const ::testing::TestParamInfo<int>& param) { return "craft" + std::to_string(param.param); });

}  // namespace
