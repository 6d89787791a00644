#include <gtest/gtest.h>

#include "Recorder.h"
#include "platform/core/Time.h"

// The core's tests do not link the physics module; this stand-in gives the contact event below a
// real object to refer to (a reference bound to null is undefined behaviour).
namespace platform {
class Collider {};
}  // namespace platform

using namespace platform;
using coretest::EntriesOf;
using coretest::Journal;
using coretest::AddRecorder;
using coretest::Recorder;

namespace {

// Stands in for input, physics and rendering: records its calls and, like the physics module,
// reports a contact to the object right after each step.
class JournalModule : public EngineModule {
 public:
  GameObject* contactTarget = nullptr;
  Collider other;
  void BeginFrame() override { Journal().push_back("module.begin"); }
  void PhysicsStep(float) override {
    Journal().push_back("module.physics");
    if (contactTarget)
      for (auto& c : contactTarget->components()) c->OnTriggerEnter(other);
  }
  void Render() override { Journal().push_back("module.render"); }
  void EndFrame() override { Journal().push_back("module.end"); }
};

class Scheduler : public Component {
  COMPONENT(Scheduler)
 public:
  // Both are asked for in the first frame, before Update. The delay of 0 still puts Later after
  // the updates of that frame, and the routine resumes after the GUI.
  void Start() override {
    Journal().push_back("s.start");
    Invoke(&Scheduler::Later, 0);
    StartCoroutine(AtEndOfFrame());
  }
  void Update() override { Journal().push_back("s.update"); }
  void Later() { Journal().push_back("s.delayed"); }
  Routine AtEndOfFrame() {
    co_await EndOfFrame{};
    Journal().push_back("s.endOfFrame");
  }
};
REGISTER_COMPONENT(Scheduler) {}

class FrameOrder : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  Engine engine;
};

TEST_F(FrameOrder, OneFrameRunsEveryPhaseInOrder) {
  JournalModule module;
  engine.AddModule(&module);
  GameObject* g = engine.activeScene().CreateObject("Thing");
  auto* r = g->AddComponent<Recorder>();
  r->label = "r";
  g->AddComponent<Scheduler>();
  module.contactTarget = g;
  // Adding the recorder has already written its awake and enable entries.
  Journal().clear();

  engine.RunFrame(0.05f);  // two fixed steps of 0.02 s, 0.01 s left over

  std::vector<std::string> expected = {
      "module.begin", "r.start",       "s.start",        "r.fixed",      "module.physics", "r.trigger",
      "r.fixed",      "module.physics", "r.trigger",     "r.update",     "s.update",       "s.delayed",
      "r.late",       "module.render",  "r.gui",         "s.endOfFrame", "module.end"};
  EXPECT_EQ(Journal(), expected);
  // The module is a local and dies before the fixture's engine, so the engine must let go of it
  // first.
  engine.RemoveModule(&module);
}

TEST_F(FrameOrder, FixedStepsFollowScaledTimeAndTheLeftoverCarries) {
  GameObject* g = engine.activeScene().CreateObject("Thing");
  g->AddComponent<Recorder>()->label = "r";
  // Counts since the start of the test, so the expected numbers below add up.
  auto fixedCount = [] {
    auto e = EntriesOf("r");
    return std::count(e.begin(), e.end(), "fixed");
  };
  engine.RunFrame(0.03f);  // one step, 0.01 left
  EXPECT_EQ(fixedCount(), 1);
  engine.RunFrame(0.01f);  // the leftover completes a step
  EXPECT_EQ(fixedCount(), 2);
  engine.SetTimeScale(2);
  engine.RunFrame(0.02f);  // 0.04 s of scaled time
  EXPECT_EQ(fixedCount(), 4);
  // A long frame is clamped to a third of a second: 1/3 * 2 = 0.667 s -> 33 steps, not 100.
  engine.RunFrame(1.0f);
  // The clamp comes before the time scale: clamped afterwards, the frame would give 0.333 / 0.02 =
  // 16 steps.
  EXPECT_EQ(fixedCount(), 4 + 33);
}

TEST_F(FrameOrder, TimeScaleZeroStopsFixedStepsDelayedCallsAndTimedWaits) {
  struct Waiter : Component {
    const ComponentType& type() const override { return Recorder::StaticType(); }
    int timed = 0, frames = 0, delayed = 0;
    void Start() override {
      Invoke(&Waiter::Delayed, 0.1f);
      StartCoroutine(Timed());
      StartCoroutine(Frames());
    }
    void Delayed() { ++delayed; }
    Routine Timed() {
      co_await WaitForSeconds(0.1);
      ++timed;
    }
    Routine Frames() {
      for (;;) {
        co_await NextFrame{};
        ++frames;
      }
    }
  };
  GameObject* g = engine.activeScene().CreateObject("Thing");
  g->AddComponent<Recorder>()->label = "r";
  auto* w = g->AddComponent<Waiter>();
  // Runs Start, so both 0.1 s waits are under way when time stops. The 30 frames after that are
  // 0.6 s long in all, six times the wait.
  engine.RunFrame(0.01f);
  engine.SetTimeScale(0);
  Journal().clear();
  for (int i = 0; i < 30; ++i) engine.RunFrame(0.02f);
  auto e = EntriesOf("r");
  EXPECT_EQ(std::count(e.begin(), e.end(), "fixed"), 0);
  EXPECT_EQ(std::count(e.begin(), e.end(), "update"), 30);  // frames still run
  EXPECT_EQ(w->delayed, 0);
  EXPECT_EQ(w->timed, 0);
  EXPECT_EQ(w->frames, 30);  // next-frame waits go on
  EXPECT_EQ(Time::deltaTime(), 0.0f);

  engine.SetTimeScale(1);
  // 0.12 s, enough to finish what was left of the 0.1 s waits.
  for (int i = 0; i < 6; ++i) engine.RunFrame(0.02f);
  EXPECT_EQ(w->delayed, 1);
  EXPECT_EQ(w->timed, 1);
}

TEST_F(FrameOrder, StartRunsOnceBeforeFirstUpdateEvenWhenEnabledMidFrame) {
  GameObject* g = engine.activeScene().CreateObject("Thing");
  // Inactive first, so that adding the recorder does not wake it before it has been disabled.
  g->SetActive(false);
  auto* r = AddRecorder(*g, "r");
  r->SetEnabled(false);
  g->SetActive(true);
  engine.RunFrame(0.02f);
  EXPECT_EQ(EntriesOf("r"), (std::vector<std::string>{"awake"}));  // awake even while disabled
  r->SetEnabled(true);
  engine.RunFrame(0.02f);
  // Switching off and on again adds a disable and an enable, but must not bring a second start.
  r->SetEnabled(false);
  r->SetEnabled(true);
  engine.RunFrame(0.02f);
  auto e = EntriesOf("r");
  EXPECT_EQ(std::count(e.begin(), e.end(), "start"), 1);
  EXPECT_EQ(e[1], "enable");
  EXPECT_EQ(e[2], "start");
  EXPECT_EQ(e[3], "fixed");
}

TEST_F(FrameOrder, ObjectsCreatedDuringUpdateWaitForTheNextFrame) {
  struct Spawner : Component {
    const ComponentType& type() const override { return Recorder::StaticType(); }
    bool spawned = false;
    void Update() override {
      // Without this the second frame would make another child, whose entries would mix with the
      // first's under the same label.
      if (spawned) return;
      spawned = true;
      GameObject* child = gameObject().scene()->CreateObject("Child");
      AddRecorder(*child, "child");
    }
  };
  engine.activeScene().CreateObject("Spawner")->AddComponent<Spawner>();
  engine.RunFrame(0.005f);  // short frames: no fixed step gets in between
  // Waking and enabling happen at once, inside Update. The list must match exactly, so the child
  // gets no late or gui call in this frame either.
  EXPECT_EQ(EntriesOf("child"), (std::vector<std::string>{"awake", "enable"}));
  engine.RunFrame(0.005f);
  auto e = EntriesOf("child");
  ASSERT_GE(e.size(), 4u);
  EXPECT_EQ(e[2], "start");
  EXPECT_EQ(e[3], "update");
}

}  // namespace
