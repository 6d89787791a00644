// Every level's row of the level table hands over to a promo scene that the gameplay scene holds:
// authored off, with a camera of its own and something that moves in front of it, and it plays
// without a reported problem.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "play/CheckForLevelsInPlay.h"
#include "presentation/PromoCatchBalloons.h"
#include "presentation/PromoParachuteLanding.h"
#include "progress/LevelTable.h"

namespace {

TEST(PromoScenesContentTest, EveryLevelHandsOverToAPromoSceneThatPlays) {
  platform::Engine engine;
  platform::SaveStore::Get().OpenMemory();
  platform::SaveStore::Get().SetInt("LevelNoOpen", 1);
  ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
  engine.RunFrame(1.0f / 60.0f);  // the scene's own start-up (its diagnostic lines among it)
  platform::GameObject* controller = engine.activeScene().FindPath("GameController");
  ASSERT_NE(controller, nullptr);
  const auto& promos = controller->GetComponent<play::CheckForLevelsInPlay>()->promoScene;
  for (const progress::LevelRow& row : progress::LevelTable::Rows()) {
    SCOPED_TRACE("level " + std::to_string(row.number));
    ASSERT_GE(row.promoScene, 0);
    ASSERT_LT(static_cast<std::size_t>(row.promoScene), promos.size());
    platform::GameObject* promo = promos[row.promoScene].get();
    ASSERT_NE(promo, nullptr);
    EXPECT_FALSE(promo->activeSelf());
    EXPECT_NE(promo->GetComponentInChildren<platform::Camera>(true), nullptr);
    EXPECT_NE(promo->GetComponentInChildren<platform::Tween>(true), nullptr);
  }
  // Each of them plays: switched on, it runs its actors without a reported problem.
  for (const auto& promo : promos) {
    ASSERT_TRUE(promo);
    SCOPED_TRACE(promo->Path());
    platform::LogCapture log;
    promo->SetActive(true);
    for (int i = 0; i < 20; ++i) engine.RunFrame(1.0f / 60.0f);
    promo->SetActive(false);
    EXPECT_EQ(log.Text(), "");
  }
}

// The gameplay scene of a level with that level's promo scene switched on, as the level end does.
class LevelPromo {
 public:
  explicit LevelPromo(int level) {
    platform::SaveStore::Get().OpenMemory();
    platform::SaveStore::Get().SetInt("LevelNoOpen", level);
    loaded = engine.scenes().LoadNow("SceneGamePlayLevels");
    if (!loaded) return;
    engine.RunFrame(kFrame);
    const auto& promos =
        engine.activeScene().FindPath("GameController")->GetComponent<play::CheckForLevelsInPlay>()->promoScene;
    promo = promos[progress::LevelTable::Row(level)->promoScene].get();
    promo->SetActive(true);
  }
  // Runs until seconds have passed since the promo scene was switched on.
  void RunTo(float seconds) {
    for (; elapsed < seconds - 1e-4f; elapsed += kFrame) engine.RunFrame(kFrame);
  }
  static constexpr float kFrame = 1.0f / 60.0f;
  platform::Engine engine;
  bool loaded = false;
  platform::GameObject* promo = nullptr;
  float elapsed = 0;
};

TEST(PromoScenesContentTest, AfterTheJumpAParachutistFloatsDownOntoTheRunwayInItsOwnCamera) {
  LevelPromo scene(8);
  ASSERT_TRUE(scene.loaded);
  auto* jumps = scene.promo->GetComponentInChildren<presentation::PromoParachuteLanding>(true);
  ASSERT_NE(jumps, nullptr);
  ASSERT_TRUE(jumps->cargoCamera);
  scene.RunTo(4.1f);
  platform::GameObject* jumper = jumps->instantiatedObject.get();
  ASSERT_NE(jumper, nullptr);
  EXPECT_FALSE(jumps->cargoCamera->activeSelf());
  ASSERT_NE(jumper->GetComponentInChildren<platform::Camera>(), nullptr) << "the jumper's camera is not on";
  scene.RunTo(9.9f);  // 9.9 s: down, just before the cargo view comes back
  ASSERT_TRUE(jumps->instantiatedObject);
  const platform::Vector3 at = jumper->transform().position();
  bool onRunway = false;
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(at + platform::Vector3{0, 5, 0}, {0, -1, 0}, 12))
    onRunway = onRunway || hit.collider->gameObject().TagContains("runway");
  EXPECT_TRUE(onRunway) << "landed at " << at.x << ", " << at.y << ", " << at.z;
  scene.RunTo(10.1f);
  EXPECT_TRUE(jumps->cargoCamera->activeSelf());
  EXPECT_FALSE(jumps->instantiatedObject);
}

TEST(PromoScenesContentTest, TheCatchingCraftsCatchTheirLoadEveryCircle) {
  for (int level : {9, 35}) {
    SCOPED_TRACE("level " + std::to_string(level));
    LevelPromo scene(level);
    ASSERT_TRUE(scene.loaded);
    auto* catcher = scene.promo->GetComponentInChildren<presentation::PromoCatchBalloons>(true);
    ASSERT_NE(catcher, nullptr);
    ASSERT_TRUE(catcher->balloon);
    platform::GameObject& load = *catcher->balloon;
    // The craft comes round every 12 s and meets the load half a second before each turn ends.
    for (float catchAt : {11.5f, 23.5f}) {
      scene.RunTo(catchAt - 0.4f);
      EXPECT_TRUE(load.activeSelf()) << catchAt;
      scene.RunTo(catchAt + 0.2f);
      EXPECT_FALSE(load.activeSelf()) << catchAt;
      scene.RunTo(catchAt + 1.2f);
      EXPECT_TRUE(load.activeSelf()) << catchAt;
    }
  }
}

}  // namespace
