// The animator and tween facilities that the craft and HUD scenes use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"

using namespace platform;

namespace {

// At ten frames to the second, frame counts read as tenths of a second: Frames(5) is 0.5 s, half
// of a 1 s tween.
constexpr float kFrame = 0.1f;

// Takes colours from a Tween through the ColorTarget interface and keeps only the latest one, so
// that a test can read what the tween last delivered.
class Swatch : public Component, public Tween::ColorTarget {
  COMPONENT(Swatch)
 public:
  Color color;
  void SetTweenColor(const Color& c) override { color = c; }
};
REGISTER_COMPONENT(Swatch) {}

class Facilities : public ::testing::Test {
 protected:
  GameObject* Load(const char* json, const char* name) {
    // EXPECT is used because ASSERT needs a function that returns void. A failed load is therefore
    // recorded and the test runs on.
    EXPECT_TRUE(engine.scenes().LoadNowFromText(json, "fixture.json"));
    return GameObject::Find(name);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kFrame);
  }
  Engine engine;
};

// Both transitions watch the same bool: the first leaves Idle when it is true, the second leaves
// Spin when it is false. Idle holds a fixed pose, while Spin turns the object by 90 degrees per
// second about z.
constexpr const char* kPropeller = R"({"objects": [{"name": "Prop", "components": [{"type": "Animator",
  "parameters": ["PropsFirst"],
  "states": [{"name": "Idle", "eulerAngles": [0, 0, 0], "poseRate": 100},
             {"name": "Spin", "spin": [0, 0, 90]}],
  "transitions": [{"from": "Idle", "to": "Spin", "parameter": "PropsFirst"},
                  {"from": "Spin", "to": "Idle", "parameter": "PropsFirst", "value": false}]}]}]})";

TEST_F(Facilities, AnimatorBoolsSwitchStatesThatMoveTheObject) {
  GameObject* prop = Load(kPropeller, "Prop");
  auto* anim = prop->GetComponent<Animator>();
  std::vector<std::string> heard;
  // Added before the first frame because entering the initial state is reported too: "+Idle" is
  // the first entry expected below. On a switch, the state being left is heard before the one
  // being entered.
  anim->AddStateListener([&](Animator&, const AnimatorState& s, bool entered) {
    heard.push_back((entered ? "+" : "-") + s.name);
  });
  Frames(1);
  EXPECT_TRUE(anim->IsInState("Idle"));

  anim->SetBool("PropsFirst", true);
  EXPECT_TRUE(anim->GetBool("PropsFirst"));
  Frames(1);  // switches and spins 9 degrees
  EXPECT_TRUE(anim->IsInState("Spin"));
  // With the switching frame this makes five frames of spin: 5 x 0.1 s x 90 degrees = 45 degrees.
  Frames(4);
  EXPECT_NEAR(prop->transform().localEulerAngles().z, 45, 1e-3);

  anim->SetBool("PropsFirst", false);
  // These two frames must cover both the switch back and the return from 45 degrees to the idle
  // pose.
  Frames(2);
  EXPECT_TRUE(anim->IsInState("Idle"));
  EXPECT_NEAR(Quaternion::Angle(prop->transform().localRotation(), Quaternion::identity()), 0, 1e-3)
      << "the idle pose is taken again";
  EXPECT_EQ(heard, (std::vector<std::string>{"+Idle", "-Idle", "+Spin", "-Spin", "+Idle"}));

  LogCapture log;
  // The scene declares only PropsFirst. Setting another name must log both the object and the
  // parameter, and must not create the bool.
  anim->SetBool("PropsThird", true);
  EXPECT_TRUE(log.Contains("Prop")) << log.Text();
  EXPECT_TRUE(log.Contains("PropsThird"));
  EXPECT_FALSE(anim->GetBool("PropsThird"));
}

TEST_F(Facilities, AnimatorStatesReportUnknownMembers) {
  LogCapture log;
  // Load expects success, so a misspelt member has to be reported without making the scene fail to
  // load.
  Load(R"({"objects": [{"name": "A", "components": [{"type": "Animator", "states": [{"name": "S", "spinn": [1, 0, 0]}]}]}]})",
       "A");
  EXPECT_TRUE(log.Contains("spinn")) << log.Text();
}

TEST_F(Facilities, TweensPlayForwardBackwardAndPause) {
  GameObject* cam = Load(R"({"objects": [{"name": "Cam", "components": [{"type": "Tween",
      "from": [0, 0, 0], "to": [0, 0, 10], "duration": 1}]}]})", "Cam");
  auto* tween = cam->GetComponent<Tween>();
  Frames(2);
  EXPECT_EQ(cam->transform().localPosition(), Vector3::zero()) << "an unplayed tween leaves the pose alone";

  tween->Play();
  // Half of the 1 s duration, so z is half of the way to 10.
  Frames(5);
  EXPECT_NEAR(cam->transform().localPosition().z, 5, 1e-4);
  tween->Pause();
  Frames(3);
  EXPECT_NEAR(tween->progress(), 0.5f, 1e-5);
  tween->Play();
  // Play resumes from 0.5, so five frames reach the end and three run past it. Progress must stop
  // at exactly 1.
  Frames(8);
  EXPECT_FLOAT_EQ(tween->progress(), 1);
  EXPECT_FALSE(tween->isPlaying()) << "a once-only tween stops at its end";
  EXPECT_NEAR(cam->transform().localPosition().z, 10, 1e-5);

  tween->PlayBackwards();
  // PlayBackwards starts from the end: 0.3 s back leaves progress 0.7 and z = 7. The ten frames
  // after that run past the start and must stop at 0.
  Frames(3);
  EXPECT_NEAR(cam->transform().localPosition().z, 7, 1e-4);
  Frames(10);
  EXPECT_FLOAT_EQ(tween->progress(), 0);
  EXPECT_FALSE(tween->isPlaying());
}

TEST_F(Facilities, LoopingTweensWrapOrBounce) {
  struct Case {
    Tween::Loop loop;
    int frames;
    float progress;
    bool backwards;
  };
  // The duration stays at its default, which these numbers take as 1 s. After 1.3 s Restart has
  // wrapped to 0.3, while PingPong is 0.3 into its way back, at 0.7. After 2.3 s PingPong has
  // turned twice and moves forward again at 0.3.
  for (const Case& c : {Case{Tween::Loop::Restart, 13, 0.3f, false}, Case{Tween::Loop::PingPong, 13, 0.7f, true},
                        Case{Tween::Loop::PingPong, 23, 0.3f, false}}) {
    GameObject* g = engine.activeScene().CreateObject("Pulse");
    auto* tween = g->AddComponent<Tween>();
    tween->property = Tween::Property::Scale;
    tween->from = Vector3::one();
    tween->to = Vector3::one() * 2;
    tween->loop = c.loop;
    // Set before any frame runs, so the tween starts by itself and the first frame already counts
    // towards progress.
    tween->playOnStart = true;
    Frames(c.frames);
    EXPECT_NEAR(tween->progress(), c.progress, 1e-4) << static_cast<int>(c.loop) << " after " << c.frames;
    EXPECT_EQ(tween->isBackwards(), c.backwards);
    EXPECT_NEAR(g->transform().localScale().x, 1 + c.progress, 1e-4);
    Destroy(g);
  }
}

TEST_F(Facilities, ColourTweensReachTheObjectsColourTarget) {
  GameObject* g = engine.activeScene().CreateObject("Label");
  auto* swatch = g->AddComponent<Swatch>();
  auto* tween = g->AddComponent<Tween>();
  tween->property = Tween::Property::Color;
  tween->fromColor = Color::black();
  tween->toColor = Color::white();
  tween->duration = 2;
  tween->Play();
  Frames(5);
  // 0.5 s of a 2 s tween is a quarter of the way from black to white. Alpha is 1 at both ends and
  // so must stay 1.
  EXPECT_NEAR(swatch->color.r, 0.25f, 1e-4);
  EXPECT_NEAR(swatch->color.a, 1.0f, 1e-6);
}

}  // namespace
