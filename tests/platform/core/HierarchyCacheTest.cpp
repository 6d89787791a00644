// The engine's shortcuts must answer exactly as the slow ways did: the kept active-in-hierarchy
// flag as a walk up the parents, the per-callback lists as a walk of every live component, the
// class-indexed GetComponent as dynamic_cast.
#include <gtest/gtest.h>

#include <random>

#include "Recorder.h"
#include "platform/core/Scene.h"

using namespace platform;
using coretest::AddRecorder;
using coretest::EntriesOf;
using coretest::Journal;

namespace {

// What activeInHierarchy meant before it was kept: the object and every ancestor active, and the
// root in a live scene.
bool WalkedActive(const GameObject& g) {
  const GameObject* at = &g;
  for (;;) {
    if (!at->activeSelf()) return false;
    const Transform* parent = at->transform().parent();
    if (!parent) break;
    at = &parent->gameObject();
  }
  return at->scene() && at->scene()->live();
}

// Notes, when it is enabled, whether its object's first child already counts as active.
class ChildWatcher : public Component {
  COMPONENT(ChildWatcher)
 public:
  std::vector<bool> seen;
  void OnEnable() override {
    const auto& children = transform().children();
    if (!children.empty()) seen.push_back(children.front()->gameObject().activeInHierarchy());
  }
};
REGISTER_COMPONENT(ChildWatcher) {}

class UpdateOnly : public Component {
  COMPONENT(UpdateOnly)
 public:
  void Update() override { Journal().push_back("update-only.update"); }
};
REGISTER_COMPONENT(UpdateOnly) {}

// Derives from a declared type without declaring itself: it shares its base's type description
// but adds callbacks and is a class of its own for look-ups.
class LateRecorder : public UpdateOnly {
 public:
  void LateUpdate() override { Journal().push_back("late-recorder.late"); }
};

struct Marker {
  virtual ~Marker() = default;
};
class Marked : public Component, public Marker {
  COMPONENT(Marked)
};
REGISTER_COMPONENT(Marked) {}

TEST(HierarchyCache, ActiveFlagMatchesTheWalkThroughRandomEdits) {
  Engine engine;
  std::mt19937 random(7);
  std::vector<Ref<GameObject>> objects;
  auto pick = [&]() -> GameObject* {
    std::vector<GameObject*> alive;
    for (auto& r : objects)
      if (r) alive.push_back(r.get());
    if (alive.empty()) return nullptr;
    return alive[random() % alive.size()];
  };
  GameObject* templ = engine.activeScene().CreateTemplate("Template");
  engine.activeScene().CreateObject("UnderTemplate", &templ->transform());
  for (int step = 0; step < 600; ++step) {
    GameObject* a = pick();
    GameObject* b = pick();
    switch (random() % 7) {
      case 0:
      case 1: objects.emplace_back(engine.activeScene().CreateObject("g", a && random() % 2 ? &a->transform() : nullptr)); break;
      case 2: if (a) a->SetActive(!a->activeSelf()); break;
      case 3: if (a) a->transform().SetParent(b && b != a ? &b->transform() : nullptr, random() % 2); break;
      case 4: if (a && random() % 3 == 0) Destroy(a); break;
      case 5: if (a) a->transform().SetParent(&templ->transform(), false); break;
      case 6: engine.RunFrame(0.02f); break;
    }
    for (auto& r : objects) {
      if (r) {
        ASSERT_EQ(r->activeInHierarchy(), WalkedActive(*r)) << "step " << step << " " << r->Path();
      }
    }
  }
  EXPECT_FALSE(templ->transform().children().front()->gameObject().activeInHierarchy());
}

TEST(HierarchyCache, ActivationIsSeenWholeBeforeCallbacksAndStagingScenesWaitUntilLive) {
  Engine engine;
  GameObject* parent = engine.activeScene().CreateObject("Parent");
  parent->SetActive(false);
  engine.activeScene().CreateObject("Child", &parent->transform());
  auto* watcher = parent->AddComponent<ChildWatcher>();
  parent->SetActive(true);
  EXPECT_EQ(watcher->seen, std::vector<bool>{true}) << "the child is active once its parent's OnEnable runs";

  // A scene being built is not live; its objects turn active together when it is swapped in.
  auto staged = std::make_unique<Scene>("Staged", -1);
  GameObject* root = staged->CreateObject("Root");
  GameObject* leaf = staged->CreateObject("Leaf", &root->transform());
  EXPECT_FALSE(leaf->activeInHierarchy());
  engine.SwapScene(std::move(staged));
  EXPECT_TRUE(root->activeInHierarchy());
  EXPECT_TRUE(leaf->activeInHierarchy());

  // Marked for destruction, an object stays active until it goes at the end of the frame.
  Ref<GameObject> gone(leaf);
  Destroy(leaf);
  EXPECT_TRUE(leaf->activeInHierarchy());
  engine.RunFrame(0.01f);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(root->activeInHierarchy());
}

TEST(HierarchyCache, OnlyOverriddenCallbacksRunAndOrderIsKept) {
  Engine engine;
  Journal().clear();
  GameObject* g = engine.activeScene().CreateObject("g");
  AddRecorder(*g, "a");
  g->AddComponent<UpdateOnly>();
  g->AddComponent<LateRecorder>();
  auto* b = AddRecorder(*g, "b");
  engine.RunFrame(0.01f);  // no fixed step: the frame is shorter than it
  EXPECT_EQ(Journal(), (std::vector<std::string>{"a.awake", "a.enable", "b.awake", "b.enable", "a.start", "b.start",
                                                 "a.update", "update-only.update", "update-only.update",
                                                 "b.update", "a.late", "late-recorder.late", "b.late", "a.gui", "b.gui"}));
  // Disabled and enabled again, b goes to the end of every list.
  b->SetEnabled(false);
  b->SetEnabled(true);
  AddRecorder(*g, "c");
  Journal().clear();
  engine.RunFrame(0.01f);
  EXPECT_EQ(EntriesOf("a"), (std::vector<std::string>{"fixed", "update", "late", "gui"}));
  const std::vector<std::string> expected{"a.update", "update-only.update", "update-only.update", "b.update", "c.update"};
  std::vector<std::string> updates;
  for (auto& e : Journal())
    if (e.ends_with(".update")) updates.push_back(e);
  EXPECT_EQ(updates, expected);
}

TEST(HierarchyCache, ClassIndexedLookUpAnswersAsDynamicCast) {
  Engine engine;
  GameObject* g = engine.activeScene().CreateObject("g");
  auto* plain = g->AddComponent<UpdateOnly>();
  auto* derived = g->AddComponent<LateRecorder>();
  auto* marked = g->AddComponent<Marked>();
  GameObject* other = engine.activeScene().CreateObject("other");
  other->AddComponent<UpdateOnly>();
  for (int round = 0; round < 2; ++round) {  // the second round reads the remembered answers
    EXPECT_EQ(g->GetComponent<UpdateOnly>(), plain);
    EXPECT_EQ(g->GetComponent<LateRecorder>(), derived) << "same type description, own class";
    EXPECT_EQ(other->GetComponent<LateRecorder>(), nullptr);
    EXPECT_EQ(g->GetComponents<UpdateOnly>(), (std::vector<UpdateOnly*>{plain, derived}));
    EXPECT_EQ(g->GetComponent<Marker>(), static_cast<Marker*>(marked)) << "an interface, not a component class";
    EXPECT_EQ(other->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(g->GetComponent<Component>(), plain);
  }
  Destroy(plain);
  EXPECT_EQ(g->GetComponent<UpdateOnly>(), derived) << "a component pending destroy is not found";
}

TEST(HierarchyCache, ReleasingObjectsKeepsTagOrderAndCounts) {
  Engine engine;
  Scene& scene = engine.activeScene();
  std::vector<GameObject*> coins;
  for (int i = 0; i < 50; ++i) {
    GameObject* g = scene.CreateObject("coin" + std::to_string(i));
    g->SetTag("coin");
    coins.push_back(g);
    for (int c = 0; c < 3; ++c) scene.CreateObject("part", &g->transform());
  }
  const size_t before = scene.objectCount();
  for (int i = 0; i < 50; i += 2) Destroy(coins[i]);
  engine.RunFrame(0.02f);
  EXPECT_EQ(scene.objectCount(), before - 25 * 4);
  std::vector<GameObject*> left = GameObject::FindGameObjectsWithTag("coin");
  ASSERT_EQ(left.size(), 25u);
  for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(left[i], coins[2 * i + 1]);
  EXPECT_EQ(GameObject::FindWithTag("coin"), coins[1]);
  coins[1]->SetTag("spent");
  EXPECT_EQ(GameObject::FindWithTag("coin"), coins[3]);
  EXPECT_EQ(scene.roots().size(), 25u);
  EXPECT_TRUE(scene.Owns(*coins[49]));
  EXPECT_FALSE(scene.Owns(*engine.persistentScene().CreateObject("elsewhere")));
}

}  // namespace
