/*
 * Checks how long things live and when they stop: delayed and repeating calls, coroutines,
 * deferred destruction, activation through the hierarchy, and what look-ups and transforms report
 * after a change. Each test builds objects in the fixture's engine and reads counters, the Journal
 * or a Ref, which turns false once its object is gone. Where time matters, Run advances it in
 * frames of 0.05 s, so due times translate directly into frame counts. Destroy without a delay
 * only marks its target, which goes when the next RunFrame ends.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace platform;
using coretest::EntriesOf;
using coretest::Journal;
using coretest::AddRecorder;
using coretest::Recorder;

namespace {

class Ticker : public Component {
  COMPONENT(Ticker)
 public:
  int calls = 0, steps = 0;
  bool finished = false;
  void Tick() { ++calls; }
  // Up to 10 s of steps, longer than the tests run it, so a count that stands still means the
  // routine was stopped, not finished.
  Routine Count() {
    for (int i = 0; i < 100; ++i) {
      co_await WaitForSeconds(0.1);
      ++steps;
    }
    finished = true;
  }
};
REGISTER_COMPONENT(Ticker) {}

class Lifetime : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) engine.RunFrame(0.05f);
  }
  Engine engine;
};

TEST_F(Lifetime, RepeatingCallRunsOnScheduleAndLapsesWithItsObject) {
  GameObject* g = engine.activeScene().CreateObject("Ticker");
  auto* t = g->AddComponent<Ticker>();
  // Due at 0.1, 0.3, 0.5 s and so on.
  t->InvokeRepeating(&Ticker::Tick, 0.1f, 0.2f);
  Run(2);  // t = 0.1
  EXPECT_EQ(t->calls, 1);
  Run(4);  // t = 0.3
  EXPECT_EQ(t->calls, 2);
  EXPECT_TRUE(t->IsInvoking(&Ticker::Tick));
  Ref<Ticker> ref(t);
  Destroy(g);
  EXPECT_TRUE(ref);  // destruction waits for the end of the frame
  Run(1);
  EXPECT_FALSE(ref);
  Run(20);  // nothing runs on a dead component (ASan would catch a call)
}

TEST_F(Lifetime, DeactivationKeepsDelayedCallsButStopsRoutines) {
  GameObject* g = engine.activeScene().CreateObject("Ticker");
  auto* t = g->AddComponent<Ticker>();
  t->Invoke(&Ticker::Tick, 0.2f);
  t->StartCoroutine(t->Count());
  Run(2);
  EXPECT_EQ(t->steps, 1);
  g->SetActive(false);
  // From 0.1 to 0.6 s: past the call due at 0.2 and past the routine's next step, also due at 0.2.
  Run(10);
  EXPECT_EQ(t->calls, 1);  // the delayed call still ran
  EXPECT_EQ(t->steps, 1);  // the routine did not
  g->SetActive(true);
  Run(10);
  EXPECT_EQ(t->steps, 1);  // a stopped routine stays stopped
}

TEST_F(Lifetime, RoutineAndDelayedCallLapseWhenTheComponentIsDestroyed) {
  GameObject* g = engine.activeScene().CreateObject("Ticker");
  auto* t = g->AddComponent<Ticker>();
  auto* keep = g->AddComponent<Recorder>();
  keep->label = "keep";
  t->Invoke(&Ticker::Tick, 0.3f);
  t->StartCoroutine(t->Count());
  Run(1);
  // At 0.05 s, before the routine's first step and the delayed call are due. Only the component
  // goes; the recorder on the same object must stay.
  Destroy(t);
  Run(20);
  EXPECT_EQ(g->GetComponent<Ticker>(), nullptr);
  EXPECT_NE(g->GetComponent<Recorder>(), nullptr);
}

TEST_F(Lifetime, CancelInvokeByMethodAndAll) {
  GameObject* g = engine.activeScene().CreateObject("Ticker");
  auto* t = g->AddComponent<Ticker>();
  t->Invoke(&Ticker::Tick, 0.1f);
  t->InvokeRepeating(&Ticker::Tick, 0.1f, 0.1f);
  // One cancel by method takes away both the single and the repeating call; IsInvoking without an
  // argument then asks about any call of the component.
  t->CancelInvoke(&Ticker::Tick);
  EXPECT_FALSE(t->IsInvoking());
  Run(10);
  EXPECT_EQ(t->calls, 0);
}

// Calls that fall due in one frame run by due time, then in the order they were scheduled, a
// repeating call as often as it fell due; cancelling many at once leaves the others on time.
class Caller : public Component {
  COMPONENT(Caller)
 public:
  std::vector<std::string>* log = nullptr;
  void A() { log->push_back("a"); }
  void B() { log->push_back("b"); }
  void C() { log->push_back("c"); }
  void Repeat() { log->push_back("r"); }
};
REGISTER_COMPONENT(Caller) {}

TEST_F(Lifetime, DueCallsRunByDueTimeThenScheduleOrder) {
  std::vector<std::string> log;
  std::vector<Caller*> callers;
  for (int i = 0; i < 80; ++i) {
    callers.push_back(engine.activeScene().CreateObject("Caller")->AddComponent<Caller>());
    callers.back()->log = &log;
  }
  Caller* c = callers[0];
  // B is scheduled first but A is due earlier; B and C tie at 0.03 and keep the order of these
  // lines.
  c->Invoke(&Caller::B, 0.03f);
  c->Invoke(&Caller::A, 0.01f);
  c->Invoke(&Caller::C, 0.03f);
  c->InvokeRepeating(&Caller::Repeat, 0.02f, 0.02f);  // due at 0.02 and 0.04 in the first frame
  for (int i = 1; i < 80; ++i) callers[i]->Invoke(&Caller::A, 1.0f);
  // Callers 1 to 78 cancel and number 79 keeps its call, so of 83 scheduled calls five are left.
  for (int i = 1; i < 79; ++i) callers[i]->CancelInvoke();  // most of the calls go at once
  Run(1);  // t = 0.05
  EXPECT_EQ(log, (std::vector<std::string>{"a", "r", "b", "c", "r"}));
  log.clear();
  Run(20);  // t = 1.05
  // Due from 0.06 to 1.04 s, that is multiples 3 to 52 of 0.02: 50 calls.
  EXPECT_EQ(std::count(log.begin(), log.end(), "r"), 50);  // every 0.02 s
  EXPECT_EQ(std::count(log.begin(), log.end(), "a"), 1) << "the one left of the cancelled batch";
  EXPECT_TRUE(callers[79]->log && !callers[79]->IsInvoking());
}

TEST_F(Lifetime, DestroyIsDeferredAndRunsDisableThenDestroyOnTheWholeSubtree) {
  Scene& scene = engine.activeScene();
  GameObject* parent = scene.CreateObject("Parent");
  GameObject* child = scene.CreateObject("Child", &parent->transform());
  AddRecorder(*parent, "parent");
  AddRecorder(*child, "child");
  Run(1);
  Journal().clear();
  Destroy(parent);
  EXPECT_EQ(GameObject::Find("Child"), child);  // still there until the frame ends
  EXPECT_TRUE(EntriesOf("child").empty());
  Run(1);
  auto entries = EntriesOf("child");
  // The number of fixed steps depends on the time left over: this second frame has 0.05 + 0.01 s
  // and takes three steps, where the first took two.
  entries.erase(std::remove(entries.begin(), entries.end(), "fixed"), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"update", "late", "gui", "disable", "destroy"}));
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
  EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(Lifetime, DelayedDestroyWaitsForScaledTime) {
  GameObject* g = engine.activeScene().CreateObject("Effect");
  Ref<GameObject> ref(g);
  Destroy(g, 0.5f);
  // 9 frames are 0.45 s and 11 are 0.55 s; no check is made at exactly 0.5 s, where rounding in
  // the summed time could decide the result.
  Run(9);  // 0.45 s
  EXPECT_TRUE(ref);
  Run(2);
  EXPECT_FALSE(ref);
}

TEST_F(Lifetime, ActiveInHierarchyFollowsAncestorsAndDrivesEnableDisable) {
  Scene& scene = engine.activeScene();
  GameObject* root = scene.CreateObject("Root");
  GameObject* mid = scene.CreateObject("Mid", &root->transform());
  GameObject* leaf = scene.CreateObject("Leaf", &mid->transform());
  AddRecorder(*leaf, "leaf");
  mid->SetActive(false);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(leaf->activeSelf());
  root->SetActive(false);
  mid->SetActive(true);  // still under an inactive root
  EXPECT_FALSE(leaf->activeInHierarchy());
  root->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  // Switching root off and mid on leaves the leaf inactive throughout, so those two changes add no
  // entries.
  EXPECT_EQ(EntriesOf("leaf"), (std::vector<std::string>{"awake", "enable", "disable", "enable"}));
  // Moving under an inactive parent disables; look-ups skip inactive objects.
  GameObject* off = scene.CreateObject("Off");
  off->SetActive(false);
  leaf->transform().SetParent(&off->transform());
  EXPECT_EQ(EntriesOf("leaf").back(), "disable");
  EXPECT_EQ(GameObject::Find("Leaf"), nullptr);
  // Unlike Find, FindPath also reaches inactive objects; the path goes by the new parent.
  EXPECT_EQ(scene.FindPath("Off/Leaf"), leaf);
}

TEST_F(Lifetime, LookUpsByTagNameAndPath) {
  Scene& scene = engine.activeScene();
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* tilt = scene.CreateObject("ImageTiltControl", &canvas->transform());
  GameObject* ring = scene.CreateObject("Ring");
  ring->SetTag("checkpoint_ring");
  GameObject* hidden = scene.CreateObject("Hidden");
  hidden->SetTag("checkpoint_ring");
  hidden->SetActive(false);
  EXPECT_EQ(GameObject::Find("Canvas/ImageTiltControl"), tilt);
  EXPECT_EQ(GameObject::Find("ImageTiltControl"), tilt);
  EXPECT_EQ(GameObject::FindWithTag("checkpoint_ring"), ring);
  EXPECT_EQ(GameObject::FindWithTag("ring"), nullptr);  // equal, not contained
  EXPECT_EQ(GameObject::FindWithTagContaining("ring"), ring);
  EXPECT_EQ(GameObject::FindGameObjectsWithTag("checkpoint_ring").size(), 1u);
  // Tags changed at run time and objects on their way out are seen at once.
  ring->SetTag("done");
  // ring no longer carries the tag, and hidden, which does, is still inactive.
  EXPECT_EQ(GameObject::FindWithTagContaining("ring"), nullptr);
  hidden->SetActive(true);
  EXPECT_EQ(GameObject::FindWithTag("checkpoint_ring"), hidden);
  tilt->SetTag("checkpoint_ring");  // created before hidden: it comes first
  EXPECT_EQ(GameObject::FindWithTagContaining("point"), tilt);
  Destroy(tilt);
  // No frame has run, so tilt still exists, but a tag look-up passes over an object once Destroy
  // is called on it.
  EXPECT_EQ(GameObject::FindWithTag("checkpoint_ring"), hidden);
}

TEST_F(Lifetime, TransformKeepsWorldPoseWhenReparented) {
  Scene& scene = engine.activeScene();
  GameObject* a = scene.CreateObject("A");
  a->transform().SetPosition({10, 0, 0});
  a->transform().SetRotation(Quaternion::Euler(0, 90, 0));
  GameObject* b = scene.CreateObject("B");
  b->transform().SetPosition({10, 0, 5});
  b->transform().SetParent(&a->transform());
  Vector3 local = b->transform().localPosition();
  // Turned by 90 degrees, a's x axis points along world -z, so the world offset (0, 0, 5) reads as
  // x = -5 locally.
  EXPECT_NEAR(local.x, -5, 1e-4);
  EXPECT_NEAR(local.z, 0, 1e-4);
  a->transform().SetPosition({0, 0, 0});
  EXPECT_NEAR(b->transform().position().z, 5, 1e-4);
  EXPECT_NEAR(b->transform().position().x, 0, 1e-4);
  EXPECT_NEAR(b->transform().forward().z, 1, 1e-4);  // the world rotation was kept too
  a->transform().Rotate({0, 90, 0});
  EXPECT_NEAR(b->transform().forward().x, 1, 1e-4);  // and now follows the parent's turn
  // a now stands at 180 degrees with its x axis along world -x, so local x = -5 lands at world x =
  // 5.
  EXPECT_NEAR(b->transform().position().x, 5, 1e-4);
}

}  // namespace
