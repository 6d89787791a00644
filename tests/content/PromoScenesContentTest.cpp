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
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "play/CheckForLevelsInPlay.h"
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

}  // namespace
