#include "progress/ProgressOfGame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "frontend/MainMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"

namespace progress {
namespace {

using nlohmann::json;

json Names(const std::string& stem, int count) {
  json list = json::array();
  for (int i = 0; i < count; ++i) list.push_back("Locks/" + stem + std::to_string(i));
  return list;
}

// A menu with every lock image as a child of "Locks": story S0..S8, the extra modes, the seven
// crazy-mode entries C0..C6, destroy D0..D2, a rescue array one entry short (R0), and the 30
// video locks V0..V29 of the level buttons.
std::string MenuScene() {
  json locks = json::array();
  auto add = [&locks](const std::string& stem, int count) {
    for (int i = 0; i < count; ++i) locks.push_back({{"name", stem + std::to_string(i)}});
  };
  add("S", 9);
  add("C", 7);
  add("D", 3);
  add("R", 1);
  add("V", 30);
  locks.push_back({{"name", "Coins"}});
  locks.push_back({{"name", "Free"}});
  json progress = {{"type", "ProgressOfGame"},
                   {"chap1LevelsLockImages", Names("S", 9)},
                   {"chapModesLockImages", {"Locks/Coins", "Locks/Free"}},
                   {"crazyModeLockImages", Names("C", 7)},
                   {"destroyLockImages", Names("D", 3)},
                   {"rescueLockImages", Names("R", 1)}};
  json menu = {{"type", "MainMenu"}, {"imgs", Names("V", 30)}};
  json scene = {{"objects",
                 {{{"name", "Locks"}, {"children", locks}}, {{"name", "Menu"}, {"components", {progress, menu}}}}}};
  return scene.dump();
}

class ProgressOfGameTest : public ::testing::Test {
 protected:
  void SetUp() override { store().OpenMemory(); }

  platform::SaveStore& store() { return platform::SaveStore::Get(); }

  // Loads the menu and runs its first frame, in which the component starts.
  void Load(const std::string& sceneName = "SceneMenu") {
    platform::LogCapture log;
    ASSERT_TRUE(engine.scenes().LoadNowFromText(MenuScene(), "locks.json", sceneName));
    ASSERT_EQ(log.Text(), "");
    engine.RunFrame(1.0f / 60.0f);
    progress = engine.activeScene().FindPath("Menu")->GetComponent<ProgressOfGame>();
    ASSERT_NE(progress, nullptr);
  }

  bool Shown(const std::string& name) { return engine.activeScene().FindPath("Locks/" + name)->activeSelf(); }
  void SetShown(const std::string& name, bool shown) { engine.activeScene().FindPath("Locks/" + name)->SetActive(shown); }
  int CrazyEntriesOpen() {
    int open = 0;
    for (int i = 0; i < 7; ++i) open += Shown("C" + std::to_string(i)) ? 0 : 1;
    return open;
  }

  platform::Engine engine;
  ProgressOfGame* progress = nullptr;
};

// What each story progress opens, with the chapter counter at 0.
TEST_F(ProgressOfGameTest, StoryProgressOpensLevelsCategoriesAndModesOnSchedule) {
  struct Row {
    int c;
    int crazyOpen;  // destroy, race, rescue, stunt, parking, calligraphy, balloon in turn
    bool coinsGrabLocked;
    bool freeFlightLocked;
  };
  const Row rows[] = {
      {0, 0, true, true},  {1, 0, true, true},  {2, 1, true, true},  {3, 2, true, true},
      {4, 2, false, true}, {5, 3, false, true}, {6, 3, false, true}, {7, 4, false, false},
      {8, 5, false, false}, {9, 6, false, false}, {10, 7, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("c = " + std::to_string(row.c));
    store().OpenMemory();
    store().SetInt("chap1LevelsLockImages", row.c);
    Load();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Shown("S" + std::to_string(i)), i >= row.c) << "story level " << i + 2;
    EXPECT_EQ(CrazyEntriesOpen(), row.crazyOpen);
    EXPECT_EQ(Shown("Coins"), row.coinsGrabLocked);
    EXPECT_EQ(Shown("Free"), row.freeFlightLocked);
    EXPECT_EQ(progress->Chp1currentLevel, row.c);
  }
}

TEST_F(ProgressOfGameTest, FreeFlightLockKeepsItsStateWhileOnlyCoinsGrabOpens) {
  store().SetInt("chap1LevelsLockImages", 5);
  Load();
  SetShown("Free", false);
  progress->LevelsLockUnlock();
  EXPECT_FALSE(Shown("Free"));
  SetShown("Free", true);
  progress->LevelsLockUnlock();
  EXPECT_TRUE(Shown("Free"));
  EXPECT_FALSE(Shown("Coins"));
}

// The first application at start runs before the counter is read, so it sees n = 0; the
// counter read at start decides every later call of the same menu visit.
TEST_F(ProgressOfGameTest, ChapterCounterTakesEffectFromTheSecondApplication) {
  store().SetInt("chap1LevelsLockImages", 3);
  store().SetInt("chapUnlockcounter", 6);
  Load();
  EXPECT_EQ(progress->chapUnlockCounter, 6);
  EXPECT_TRUE(Shown("Coins"));
  EXPECT_TRUE(Shown("Free"));

  progress->LevelsLockUnlock();
  EXPECT_FALSE(Shown("Coins"));
  EXPECT_FALSE(Shown("Free"));

  // A counter written during the visit is not seen until the next start...
  store().SetInt("chapUnlockcounter", 3);
  progress->LevelsLockUnlock();
  EXPECT_FALSE(Shown("Coins"));
  // ...and with n = 3 both locks are shown again.
  progress->chapUnlockCounter = 3;
  progress->LevelsLockUnlock();
  EXPECT_TRUE(Shown("Coins"));
  EXPECT_TRUE(Shown("Free"));

  progress->chapUnlockCounter = 4;
  progress->LevelsLockUnlock();
  EXPECT_FALSE(Shown("Coins"));
  EXPECT_TRUE(Shown("Free"));
}

TEST_F(ProgressOfGameTest, CategoryCountersOpenLevelsOneByOneAndShortArraysAreFine) {
  store().SetInt("destroylevels", 2);
  store().SetInt("waterrescue", 0);
  Load();
  EXPECT_FALSE(Shown("D0"));
  EXPECT_FALSE(Shown("D1"));
  EXPECT_TRUE(Shown("D2"));
  EXPECT_TRUE(Shown("R0"));
  EXPECT_EQ(progress->destroyCurrentLevel, 2);

  store().SetInt("waterrescue", 4);
  store().SetInt("destroylevels", 0);
  progress->LevelsLockUnlock();
  EXPECT_FALSE(Shown("R0"));
  EXPECT_TRUE(Shown("D0"));
  EXPECT_EQ(progress->rescuecurrentLevel, 4);
}

TEST_F(ProgressOfGameTest, CrazyModeEntriesAreNeverLockedAgain) {
  store().SetInt("chap1LevelsLockImages", 10);
  Load();
  EXPECT_EQ(CrazyEntriesOpen(), 7);
  store().SetInt("chap1LevelsLockImages", 0);
  progress->LevelsLockUnlock();
  EXPECT_EQ(CrazyEntriesOpen(), 7);
  EXPECT_TRUE(Shown("S8"));
}

// In the gameplay scene only the mode and category-entry locks follow the store; the first
// application still switches the level locks, since the scene is not known yet.
TEST_F(ProgressOfGameTest, GameplaySceneSwitchesLevelLocksOnlyAtStart) {
  store().SetInt("chap1LevelsLockImages", 2);
  store().SetInt("destroylevels", 1);
  Load("SceneGamePlayLevels");
  EXPECT_FALSE(Shown("S1"));
  EXPECT_TRUE(Shown("S2"));
  EXPECT_FALSE(Shown("D0"));

  store().SetInt("chap1LevelsLockImages", 7);
  store().SetInt("destroylevels", 3);
  progress->LevelsLockUnlock();
  EXPECT_TRUE(Shown("S2"));
  EXPECT_TRUE(Shown("D1"));
  EXPECT_EQ(progress->destroyCurrentLevel, 3);
  EXPECT_EQ(CrazyEntriesOpen(), 4);
  EXPECT_FALSE(Shown("Free"));
}

TEST_F(ProgressOfGameTest, VideoLockOfAButtonGoesOnceItsKeyReadsOne) {
  store().SetInt("chap1LevelsLockImages", 10);
  store().SetInt("LevelNoOpen5", 1);
  store().SetInt("LevelNoOpen6", 2);  // only 1 lifts a lock
  Load();
  auto* menu = engine.activeScene().FindPath("Menu")->GetComponent<frontend::MainMenu>();
  SetShown("V4", false);
  menu->UpdateUnlockImg();
  for (int i = 0; i < 30; ++i) EXPECT_EQ(Shown("V" + std::to_string(i)), i != 5) << "imgs entry " << i;
}

}  // namespace
}  // namespace progress
