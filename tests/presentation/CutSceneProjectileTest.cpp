/*
 * Flies cut-scene and promo projectiles at targets and checks what each hit removes, leaves behind
 * and signals. The cut-scene tests load a director that launches from inactive templates according
 * to the stored level; the promo tests load launchers with counters, or place a missile by hand.
 * Results are read by counting active objects per tag and by looking at the static fadeInOutInfo
 * flag. Timing matters throughout, since launch, hit, removal and expiry are told apart only by
 * how long the scene has run.
 */
#include "presentation/CutScenesMissileMove.h"

#include <gtest/gtest.h>

#include "presentation/AllCutScenesScript.h"
#include "presentation/PromoDestroyLevel.h"
#include "presentation/PromoMissileMove.h"
#include "presentation/PromoRescueWater.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using platform::GameObject;
using play::test::json;

json Projectile(const std::string& name, const std::string& mover) {
  json components = {{{"type", "Rigidbody"}, {"useGravity", false}, {"mass", 0.05}},
                     {{"type", "BoxCollider"}, {"size", {1, 1, 6}}},
                     {{"type", mover}}};
  // Index 2 is the mover entry, so it has to stay third in the list above. PromoMissileMove
  // projectiles are built without a blast.
  if (mover == "CutScenesMissileMove") components[2]["blast"] = "Blast";
  return {{"name", name}, {"active", false}, {"tag", "projectile"}, {"components", components}};
}

json Target(const std::string& name, float z, bool active = true) {
  return {{"name", name},
          {"active", active},
          {"tag", "cutsceneenemy"},
          {"position", {0, 0, z}},
          {"components", {{{"type", "BoxCollider"}, {"size", {10, 10, 10}}}}}};
}

class CutSceneProjectileTest : public play::test::PlayTestScene {
 protected:
  // The launcher stands 40 units to the side of the targets on the z axis, so a projectile has to
  // turn in to hit. The targets passed in more are loaded together with the director.
  void Start(int level, std::vector<json> more) {
    store().SetInt("LevelNoOpen", level);
    json objects = {Projectile("Missile", "CutScenesMissileMove"), Projectile("Water", "CutScenesMissileMove"),
                    {{"name", "Blast"}, {"active", false}, {"tag", "blast"}},
                    {{"name", "Launcher"}, {"position", {40, 0, 0}}},
                    {{"name", "Director"},
                     {"components",
                      {{{"type", "AudioSource"}, {"playOnAwake", false}},
                       {{"type", "AllCutScenesScript"},
                        {"missile", "Missile"},
                        {"missilefirePoint", "Launcher"},
                        {"water", "Water"},
                        {"waterfirePoint", "Launcher"}}}}}};
    for (auto& o : more) objects.push_back(o);
    Load(objects);
  }
  // Inactive objects are skipped, which keeps the templates, tagged like their copies, out of the
  // count.
  int Count(const char* tag) {
    return static_cast<int>(
        engine.activeScene().FindAll([tag](GameObject& g) { return g.CompareTag(tag) && g.activeSelf(); }).size());
  }
  // Makes a projectile without the director, at the launcher's position. The template is inactive,
  // so the copy is switched on explicitly.
  GameObject& Spawn(const char* templ) {
    GameObject* copy = platform::Instantiate(Object(templ), {40, 0, 0}, platform::Quaternion::identity());
    copy->SetActive(true);
    return *copy;
  }
  // Delivers a contact directly to the projectile's components, without waiting for physics, so a
  // test decides the order of two hits. Only the struck object is filled in.
  void Collide(GameObject& projectile, const std::string& path) {
    platform::Collision c;
    c.gameObject = &Object(path);
    for (auto& component : projectile.components()) component->OnCollisionEnter(c);
  }
};

TEST_F(CutSceneProjectileTest, Level4MissileHitsTheTargetLeavesABlastAndEndsTheSceneOnce) {
  Start(4, {Target("Post", 400)});
  Run(2.0f);  // launched at 0.5 s from the side; it turns in and hits
  EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo);
  EXPECT_EQ(Find("Post"), nullptr);
  EXPECT_EQ(Count("blast"), 1);
  EXPECT_EQ(Count("projectile"), 0);  // 0.3 s after its hit
  // A second projectile hitting within 3 s of the hit raises nothing.
  AllCutScenesScript::fadeInOutInfo = false;
  Run(1.0f);
  // A projectile in flight since before the hit (started, so it will not clear the latch again).
  Start(4, {Target("Post", 1500), Target("Second", 1800)});
  // The launch comes at 0.5 s, so the missile is about 0.1 s into its flight and far from the
  // target at 1500.
  Run(0.6f);
  GameObject& first = *engine.activeScene().FindFirst([](GameObject& g) { return g.CompareTag("projectile") && g.activeSelf(); });
  GameObject& second = Spawn("Water");
  // One frame lets the second projectile start, before any contact is delivered to it.
  Frame();
  Collide(second, "Second");
  EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo);
  AllCutScenesScript::fadeInOutInfo = false;
  // The second projectile's hit has just set the latch, so this contact neither raises the flag
  // nor removes Post.
  Collide(first, "Post");
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo);
  EXPECT_NE(Find("Post"), nullptr);
}

TEST_F(CutSceneProjectileTest, Level19WaterDropDisappearsOnContactWithoutABlast) {
  Start(19, {Target("Boat", 300)});
  Run(0.75f);
  EXPECT_EQ(Count("projectile"), 0);
  Run(1.5f);
  EXPECT_TRUE(AllCutScenesScript::fadeInOutInfo);
  EXPECT_EQ(Count("blast"), 0);
  EXPECT_EQ(Count("projectile"), 0);
  EXPECT_EQ(Find("Boat"), nullptr);
}

TEST_F(CutSceneProjectileTest, AProjectileThatNeverHitsIsGoneAfterFiveSeconds) {
  Start(4, {});
  // Launched at 0.5 s, the missile is about 4.9 s old here and still present; 0.2 s later it is
  // about 5.1 s old and gone.
  Run(5.4f);
  EXPECT_EQ(Count("projectile"), 1);
  Run(0.2f);
  EXPECT_EQ(Count("projectile"), 0);
  EXPECT_FALSE(AllCutScenesScript::fadeInOutInfo);
}

TEST_F(CutSceneProjectileTest, PromoLoopsLaunchThreeTimesAndLightTheFires) {
  store().SetInt("LevelNoOpen", 12);
  Load({Projectile("PromoMissile", "PromoMissileMove"), Projectile("PromoWater", "PromoMissileMove"),
        {{"name", "Fire2"}, {"active", false}},
        {{"name", "Strike"}, {"components", {{{"type", "PromoDestroyLevel"}, {"missile", "PromoMissile"}}}}},
        {{"name", "Rescue"},
         {"position", {0, 0, -5000}},
         {"components", {{{"type", "PromoRescueWater"}, {"water", "PromoWater"}, {"fire2", "Fire2"}}}}}});
  std::vector<int> launched;
  for (int second = 1; second <= 25; ++second) {
    Run(1.0f);
    // Entry i holds the counter after i + 1 seconds. It starts at 3 and drops with each firing,
    // spawned or not: 7 s covers two firings and gives 1, 25 s covers five and gives -2.
    launched.push_back(Object("Strike").GetComponent<PromoDestroyLevel>()->counter);
  }
  // Fired at 0.2, 6.2, 12.2, 18.2, 24.2 s; only the first three spawn.
  EXPECT_EQ(launched[0], 2);
  EXPECT_EQ(launched[6], 1);
  EXPECT_EQ(launched[12], 0);
  EXPECT_EQ(launched[24], -2);
  EXPECT_EQ(Object("Rescue").GetComponent<PromoRescueWater>()->counter, -2);  // 2, 7, 12, 17, 22 s
  EXPECT_TRUE(Active("Fire2"));                                               // 3.5 s after the first drop
  // Nothing to home on: every spawned projectile is still there, three of each.
  EXPECT_EQ(Count("projectile"), 6);
}

TEST_F(CutSceneProjectileTest, PromoMissileRemovesItselfAndTheTargetOnItsFirstHit) {
  store().SetInt("LevelNoOpen", 12);
  Load({Projectile("PromoMissile", "PromoMissileMove"), Target("Boat", 300)});
  // No launcher is loaded here, so the missile is placed by hand, straight in line with the boat
  // 300 units ahead.
  GameObject& missile = *platform::Instantiate(Object("PromoMissile"), {0, 0, 0}, platform::Quaternion::identity());
  missile.SetActive(true);
  Run(1.5f);
  EXPECT_EQ(Find("Boat"), nullptr);
  EXPECT_EQ(Count("projectile"), 0);
}

}  // namespace
}  // namespace presentation
