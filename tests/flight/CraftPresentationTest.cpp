// The craft's looks and sounds driven by the flight model and the throttle bar: engine and wind
// sound, the pitch range of the bar, propeller spin and blur, the propeller tween, control
// surfaces, jet exhaust, wing, gear and light animators, root motion, the tether of a carried load
// and the pooled one-shot sounds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flight/AeroplaneAudio.h"
#include "flight/AeroplaneControlSurfaceAnimator.h"
#include "flight/AeroplanePropellerAnimator.h"
#include "flight/AeroplaneUserControl4Axis.h"
#include "flight/AudioManager.h"
#include "flight/BalancingCraft.h"
#include "flight/GearLight.h"
#include "flight/JetParticleEffect.h"
#include "flight/PA46.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Scrollbar.h"
#include "play/AllCraftCollisionControls.h"
#include "play/CheckForAirCraft.h"
#include "progress/StoreKeys.h"
#include "tests/flight/FlightFixture.h"

namespace {

using namespace platform;
using flight::AeroplaneAudio;
using flighttest::FlightScene;
using play::AllCraftCollisionControls;

// The player craft high above nothing, with its sound and the bar that sets the pitch range.
std::string CraftScene(const std::string& craftComponents, const std::string& children = "[]",
                       const std::string& more = "") {
  // The arguments are pasted in as raw JSON: craftComponents and more must be empty or begin with
  // a comma, and children must be a whole array. Gravity and drag are off, so a speed set by a
  // test is not worn down by them.
  return R"({"objects": [
  {"name": "Player", "tag": "Player", "position": [0, 500, 0], "components": [
    {"type": "Rigidbody", "useGravity": false, "drag": 0, "angularDrag": 0.05},
    {"type": "AeroplaneController"},
    {"type": "AeroplaneUserControl4Axis"})" +
         craftComponents + R"(], "children": )" + children + "}" + more + "]}";
}

// Adds throttle control and lookups by path to the flight scene; the paths start at a root object,
// as in "Player/Model".
class Presentation : public FlightScene {
 protected:
  void SetUp() override {
    FlightScene::SetUp();
  }
  void TearDown() override {
    // The axis value is held outside the scene, so it is put back here to keep an open throttle
    // from reaching the next test.
    Input::SetAxis("Vertical", 0);
    FlightScene::TearDown();
  }
  // Opens the throttle until it reaches at least `target`, then holds it there.
  void ThrottleTo(float target) {
    // Steps one at a time and stops at the first throttle at or above the target. The result can
    // lie slightly above it, which is why tests compare with plane->Throttle(). It can only open:
    // a throttle already past the target stays as it is.
    Input::SetAxis("Vertical", 1);
    // The limit ends the loop even if the throttle never responds.
    for (int i = 0; i < 2000 && plane->Throttle() < target; ++i) Steps(1);
    Input::SetAxis("Vertical", 0);
  }
  GameObject* At(const char* path) { return engine.activeScene().FindPath(path); }
  template <class T>
  T* On(const char* path) {
    // Null stands for a missing object as well as for a missing component.
    GameObject* g = At(path);
    return g ? g->GetComponent<T>() : nullptr;
  }
};

// ---- Engine and wind sound.

constexpr const char* kAudio = R"(,
    {"type": "AeroplaneAudio", "m_EngineSound": "engine_propeller", "sound_No2": "engine_turboprop",
     "sound_No3": "engine_jet", "m_WindSound": "wind"},
    {"type": "SoundControlThrottle", "_audioOfAeroplane": "Player"})";

// Goes in as the `more` argument of CraftScene, hence the leading comma. The listener is what
// links the bar to the sound: each change of value calls SoundEffectCraft on the player's
// SoundControlThrottle.
const std::string kBar = R"(,
  {"name": "ThrottleBar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar",
    "onValueChanged": [{"target": "Player", "component": "SoundControlThrottle", "method": "SoundEffectCraft"}]}]})";

class EngineSound : public Presentation {
 protected:
  // Can be called several times in one test; each call loads a new scene and replaces all three
  // pointers.
  void LoadCraft(int craftNumber) {
    // Has to be stored before the scene loads, because the engine loop is chosen from it at the
    // start.
    SaveStore::Get().SetInt(progress::keys::PlaneInUse, craftNumber);
    Load(CraftScene(kAudio, "[]", kBar));
    audio = On<AeroplaneAudio>("Player");
    ASSERT_NE(audio, nullptr);
    engineSource = audio->m_EngineSoundSource;
    windSource = audio->m_WindSoundSource;
    ASSERT_NE(engineSource, nullptr);
    ASSERT_NE(windSource, nullptr);
  }
  AeroplaneAudio* audio = nullptr;
  AudioSource* engineSource = nullptr;
  AudioSource* windSource = nullptr;
};

TEST_F(EngineSound, TheEngineLoopFollowsTheCraftNumber) {
  struct Case {
    int craft;
    const char* clip;
  } cases[] = {{0, "engine_propeller"}, {2, "engine_propeller"}, {3, "engine_turboprop"}, {4, "engine_turboprop"},
               {5, "engine_jet"},       {6, "engine_jet"},       {7, "engine_turboprop"}, {8, "engine_jet"},
               {11, "engine_jet"}};
  // Crafts 0 and 2 use the propeller loop, 3, 4 and 7 the turboprop, and 5, 6, 8 and 11 the jet.
  // Number 7 lies among the jets, so a plain split by range would get it wrong.
  for (const Case& c : cases) {
    LoadCraft(c.craft);
    ASSERT_NE(engineSource->clip, nullptr);
    EXPECT_EQ(engineSource->clip->name(), c.clip) << "craft " << c.craft;
    EXPECT_EQ(windSource->clip->name(), "wind");
    EXPECT_TRUE(engineSource->isPlaying() && windSource->isPlaying()) << "both loops run from the start";
    EXPECT_TRUE(engineSource->loop && windSource->loop);
    EXPECT_FLOAT_EQ(engineSource->minDistance, 50);
    EXPECT_FLOAT_EQ(engineSource->maxDistance, 1000);
    EXPECT_FLOAT_EQ(windSource->minDistance, 10);
    EXPECT_FLOAT_EQ(windSource->maxDistance, 100);
  }
}

// The expected engine pitch is 0.4 + 1.6 x power + 0.002 x speed, and the volume is twice the
// power, capped at 1. The first half holds the speed at zero and the second holds the power at
// zero, so each share is seen alone.
TEST_F(EngineSound, PitchAndVolumeFollowEnginePowerAndSpeed) {
  LoadCraft(0);
  body->SetConstraints(RigidbodyConstraints::FreezeAll);  // power without speed
  Steps(1);
  EXPECT_FLOAT_EQ(engineSource->pitch, 0.4f) << "idle";
  EXPECT_FLOAT_EQ(engineSource->volume, 0);

  ThrottleTo(0.25f);
  Steps(1);
  // The throttle really reached, which may be a little over the target. At exactly 0.25 the pitch
  // would be 0.8 and the volume 0.5.
  const float quarter = plane->Throttle();
  EXPECT_NEAR(engineSource->pitch, 0.4f + 1.6f * quarter, 1e-4);
  EXPECT_NEAR(engineSource->volume, quarter * 2, 1e-4) << "the master volume halves the power for full volume";

  ThrottleTo(0.6f);
  Steps(1);
  // At 0.6 this gives a pitch of 1.36, and the doubled power of 1.2 is cut to a volume of 1.
  EXPECT_NEAR(engineSource->pitch, 0.4f + 1.6f * plane->Throttle(), 1e-4);
  EXPECT_FLOAT_EQ(engineSource->volume, 1) << "full from half power on";
  EXPECT_FLOAT_EQ(windSource->volume, 0) << "no wind while standing";
  EXPECT_FLOAT_EQ(windSource->pitch, 0.2f);

  // Gliding with the engine at idle: speed alone raises engine and wind pitch.
  LoadCraft(0);
  // At speed 50 the engine pitch is 0.4 + 50 x 0.002 = 0.5 and the wind pitch 0.2 + 50 x 0.004 =
  // 0.4, with the wind at half of its 0.5 maximum. At 150 both pitches go on rising, to 0.7 and
  // 0.8, while the volume stays at 0.5.
  struct Case {
    float speed, enginePitch, windPitch, windVolume;
  } cases[] = {{50, 0.5f, 0.4f, 0.25f}, {150, 0.7f, 0.8f, 0.5f}};
  for (const Case& c : cases) {
    // Set again before each measured step; the tolerances below leave room for what one step
    // changes in the speed.
    body->SetVelocity({0, 0, c.speed});
    Steps(1);
    EXPECT_NEAR(engineSource->pitch, c.enginePitch, 0.01) << c.speed;
    EXPECT_FLOAT_EQ(engineSource->volume, 0);
    EXPECT_NEAR(windSource->pitch, c.windPitch, 0.01) << c.speed;
    EXPECT_NEAR(windSource->volume, c.windVolume, 0.005) << "full wind from speed 100, at master volume";
  }
}

TEST_F(EngineSound, TheThrottleBarSetsThePitchReachedAtFullPower) {
  LoadCraft(0);
  auto* bar = On<Scrollbar>("ThrottleBar");
  // In order, so "unchanged" shows against the value before it.
  struct Case {
    // The value 0.95 comes three times and each time keeps the top set before it: 2, then 1.8,
    // then 1.3. Reordering the rows would change what these expect.
    float bar, top;
  } cases[] = {{1.0f, 2},    {0.95f, 2},   {0.6f, 1.5f}, {0.9f, 1.8f}, {0.95f, 1.8f}, {0.7f, 1.5f},
               {0.8f, 1.8f}, {0.3f, 1.3f}, {0.5f, 1.3f},  {0.95f, 1.3f}, {0.1f, 1},    {0.05f, 1}, {1.0f, 2}};
  for (const Case& c : cases) {
    // Setting the value calls the bar's listener at once, so the new top can be read without
    // running a frame.
    bar->SetValue(c.bar);
    EXPECT_FLOAT_EQ(audio->m_EngineMaxThrottlePitch, c.top) << "bar " << c.bar;
  }

  // With the craft held still, speed adds nothing to the pitch. The bar at 0.4 sets the top to
  // 1.3, so full power gives 0.4 + 0.9 = 1.3.
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  bar->SetValue(0.4f);
  ThrottleTo(1);
  Steps(1);
  EXPECT_FLOAT_EQ(engineSource->pitch, 1.3f) << "full power reaches the bar's top pitch";
}

TEST_F(EngineSound, AFinishedOrCrashedLevelMutesBothLoopsForGood) {
  // Goes through the two static flags by address, so either one alone has to cause the mute.
  for (bool* flag : {&AllCraftCollisionControls::levelFinished, &AllCraftCollisionControls::infoCrashOfCraft}) {
    // The second round needs a new scene, since the mute from the first would still be in force.
    LoadCraft(0);
    Steps(1);
    EXPECT_FALSE(engineSource->mute || windSource->mute);
    *flag = true;
    Steps(1);
    EXPECT_TRUE(engineSource->mute && windSource->mute);
    // Pitch and volume keep following the craft underneath the mute.
    ThrottleTo(0.3f);
    Steps(1);
    // The craft is free to move here, so the formula carries the share of the forward speed as
    // well.
    EXPECT_NEAR(engineSource->pitch, 0.4f + 1.6f * plane->Throttle() + plane->ForwardSpeed() * 0.002f, 1e-4);
    // A throttle of 0.3 or more gives a volume of at least 0.6.
    EXPECT_GT(engineSource->volume, 0.5f);
    *flag = false;
    Steps(5);
    EXPECT_TRUE(engineSource->mute && windSource->mute) << "the mute lasts until the scene loads again";
  }
}

TEST_F(EngineSound, TheLastLevelsOutcomeDoesNotSilenceTheNextOne) {
  // The level flags still tell of the finished level while the next scene wakes; the contact
  // rules clear them when they start, before any frame update.
  AllCraftCollisionControls::levelFinished = true;
  AllCraftCollisionControls::infoCrashOfCraft = true;
  SaveStore::Get().SetInt(progress::keys::PlaneInUse, 0);
  // Loaded directly and not through LoadCraft, because the flags must still be set during the load
  // and be cleared before the first frame.
  ASSERT_TRUE(engine.scenes().LoadNowFromText(CraftScene(kAudio), "flight.json"));
  AllCraftCollisionControls::levelFinished = false;
  AllCraftCollisionControls::infoCrashOfCraft = false;
  engine.RunFrame(0);
  // Looked up here because the fixture's own pointers are filled only by LoadCraft.
  auto* a = GameObject::Find("Player")->GetComponent<AeroplaneAudio>();
  Steps(3);
  EXPECT_FALSE(a->m_EngineSoundSource->mute);
  EXPECT_FALSE(a->m_WindSoundSource->mute);
}

// ---- Propellers.

// A propeller whose blur disc is authored beside the blades; four blur textures.
const std::string kPropeller = R"([
  {"name": "Model", "components": [{"type": "AeroplanePropellerAnimator", "m_PropellorModel": "Player/Model/Hub/Blades",
     "m_PropellorBlur": "Player/Model/Hub/Blur",
     "m_PropellorBlurTextures": ["generated:white", "generated:checker", "generated:stripes", "generated:noise"]}],
   "children": [{"name": "Hub", "position": [0, 0, 4], "children": [
     {"name": "Blades", "rotation": [90, 0, 0], "components": [{"type": "MeshRenderer", "mesh": "box"}],
      "children": [{"name": "Blade2", "components": [{"type": "MeshRenderer", "mesh": "box"}]}]},
     {"name": "Blur", "rotation": [90, 0, 0], "components": [{"type": "MeshRenderer", "mesh": "plane"}]}]}]}])";

// Loads the scene with one propeller and freezes the body, so changes in the blades' world
// rotation come from the animator alone.
class Propeller : public Presentation {
 protected:
  void SetUp() override {
    Presentation::SetUp();
    Load(CraftScene("", kPropeller));
    body->SetConstraints(RigidbodyConstraints::FreezeAll);
    animator = On<flight::AeroplanePropellerAnimator>("Player/Model");
    blades = At("Player/Model/Hub/Blades");
    // The path runs through Blades although the scene places the disc beside them under Hub: the
    // animator moves it there at the start. A null result means that this did not happen.
    blur = At("Player/Model/Hub/Blades/Blur");
  }
  bool ModelShown() const {
    // The model counts as shown only if the blades and the part below them are both visible, so
    // hiding just the top renderer would be noticed.
    return blades->GetComponent<MeshRenderer>()->enabled() &&
           blades->transform().GetChild(0)->gameObject().GetComponent<MeshRenderer>()->enabled();
  }
  bool BlurShown() const { return blur->GetComponent<MeshRenderer>()->enabled(); }
  std::string BlurTexture() const {
    const TextureHandle& t = blur->GetComponent<MeshRenderer>()->material().mainTexture;
    return t ? t->name() : "";
  }
  flight::AeroplanePropellerAnimator* animator = nullptr;
  GameObject* blades = nullptr;
  GameObject* blur = nullptr;
};

TEST_F(Propeller, TheBlurTakesOverAsTheThrottleOpens) {
  ASSERT_NE(blur, nullptr) << "the blur disc became a child of the blades";
  // The player is at height 500 and the hub 4 ahead of it, so the change of parent must have kept
  // the world position.
  EXPECT_EQ(blur->transform().position(), (Vector3{0, 500, 4})) << "and stayed where it was";
  Steps(1);
  EXPECT_TRUE(ModelShown());
  EXPECT_FALSE(BlurShown());

  // Shares of the way from 0.25 to 0.5 times three (four textures), rounded down.
  struct Case {
    float throttle;
    // Worked out: 0.3 gives 0.2 x 3 = 0.6, so 0; 0.36 gives 0.44 x 3 = 1.32, so 1; 0.45 gives 0.8
    // x 3 = 2.4, so 2. From 0.5 on the state stays at 3. The rows must rise, because ThrottleTo
    // cannot close the throttle.
    int state;
  } cases[] = {{0.2f, 0}, {0.3f, 0}, {0.36f, 1}, {0.45f, 2}, {0.5f, 3}, {0.9f, 3}};
  // Indexed by the state. The first entry is a placeholder: in state 0 the disc is hidden, so the
  // first of the four textures is never expected on it.
  const char* textures[] = {"", "generated:checker", "generated:stripes", "generated:noise"};
  for (const Case& c : cases) {
    ThrottleTo(c.throttle);
    Steps(1);
    EXPECT_EQ(animator->m_PropellorBlurState, c.state) << "throttle " << plane->Throttle();
    EXPECT_EQ(ModelShown(), c.state == 0);
    EXPECT_EQ(BlurShown(), c.state != 0);
    if (c.state != 0) {
      EXPECT_EQ(BlurTexture(), textures[c.state]);
    }
  }
}

TEST_F(Propeller, TheBladesSpinAboutTheirOwnYWithTheThrottle) {
  // The slow speed matters: the angle between two rotations never exceeds 180 degrees, so a fast
  // propeller could turn right round between the readings and look slow.
  animator->m_MaxRpm = 1;  // 60 degrees per second at full throttle
  ThrottleTo(0.5f);
  const float throttle = plane->Throttle();
  const Quaternion before = blades->transform().rotation();
  const Vector3 axis = blades->transform().up();
  Steps(10);  // 0.2 s
  // At half throttle the blades turn 60 x 0.5 x 0.2 = 6 degrees.
  EXPECT_NEAR(Quaternion::Angle(before, blades->transform().rotation()), 60 * throttle * 0.2f, 0.01);
  EXPECT_LT((blades->transform().up() - axis).magnitude(), 1e-4) << "the spin axis is the blades' y";
  EXPECT_LT((axis - Vector3{0, 0, 1}).magnitude(), 1e-4) << "which points along the nose here";
}

TEST_F(Propeller, WithoutEnoughBlurTexturesTheModelKeepsShowing) {
  for (int count : {0, 1}) {
    // The states are spread over the number of textures less one, so one texture leaves nothing to
    // switch to. Growing from 0 to 1 adds an empty entry; only the count matters here.
    animator->m_PropellorBlurTextures.resize(static_cast<size_t>(count));
    ThrottleTo(1);
    Steps(1);
    EXPECT_EQ(animator->m_PropellorBlurState, 0) << count << " textures";
    EXPECT_TRUE(ModelShown());
  }
}

// The throttle bar, a propeller with the bar's animator and one spun by a tween.
const std::string kTweenScene = R"({"objects": [
  {"name": "Player", "tag": "Player", "position": [0, 80, 0], "components": [{"type": "Rigidbody", "useGravity": false}],
   "children": [
    {"name": "Propeller", "components": [{"type": "Tween", "property": 1, "to": [0, 0, -360], "duration": 1, "loop": 1},
                                         {"type": "PropellerTweenSwitch", "animProps2": "Player/Propeller"}]},
    {"name": "Propeller1", "components": [{"type": "Animator", "parameters": ["PropsFirst"],
       "states": [{"name": "Idle"}, {"name": "Spin", "spin": [0, 0, -540]}],
       "transitions": [{"from": "Idle", "to": "Spin", "parameter": "PropsFirst"},
                       {"from": "Spin", "to": "Idle", "parameter": "PropsFirst", "value": false}]}]},
    {"name": "NoTween", "components": [{"type": "PropellerTweenSwitch"}]}]},
  {"name": "ThrottleBar", "components": [{"type": "RectTransform"}, {"type": "Scrollbar"},
    {"type": "InputAxisScrollbar", "axis": "Vertical", "propeller1": "Player/Propeller1"}]}
]})";

// One bar drives both kinds of propeller: the tween through PropellerTweenSwitch and the animator
// through the bar's own component. The bar is raised, dropped and raised again to see that the
// tween pauses and does not start over.
TEST_F(Presentation, PropellersRunWhileTheThrottleBarIsRaised) {
  // Opened before the scene loads, so a message about the object without a tween would be caught
  // from the start.
  LogCapture log;
  Load(kTweenScene);
  auto* bar = On<Scrollbar>("ThrottleBar");
  auto* tween = On<Tween>("Player/Propeller");
  auto* spin = On<Animator>("Player/Propeller1");
  Steps(5);
  EXPECT_FALSE(tween->isPlaying()) << "the bar starts at zero";
  EXPECT_FLOAT_EQ(tween->progress(), 0);
  EXPECT_TRUE(spin->IsInState("Idle"));

  bar->SetValue(0.4f);
  Steps(10);
  EXPECT_TRUE(tween->isPlaying());
  EXPECT_TRUE(spin->IsInState("Spin"));
  const float spun = tween->progress();
  // Ten frames are 0.2 s of a tween that lasts one second; asking only for 0.1 leaves room for the
  // frames it takes to notice the bar.
  EXPECT_GT(spun, 0.1f);

  bar->SetValue(0);
  Steps(10);
  EXPECT_FALSE(tween->isPlaying());
  EXPECT_TRUE(spin->IsInState("Idle"));
  // Accepts from just under `spun` to 0.041 above it, which is two frames of running on before the
  // switch reacts. A tween reset to zero would fail.
  EXPECT_NEAR(tween->progress(), spun + 0.02f, 0.021f) << "held where it was";

  bar->SetValue(1);
  Steps(2);
  EXPECT_TRUE(tween->isPlaying()) << "and runs on when the bar rises again";
  EXPECT_FALSE(log.Contains("NoTween")) << "a switch without a tween does nothing";
}

// ---- Control surfaces.

// One surface of each kind, each authored with a turn of its own.
const std::string kSurfaces = R"([{"name": "Model", "components": [{"type": "AeroplaneControlSurfaceAnimator",
  "m_ControlSurfaces": [
    {"transform": "Player/Model/Aileron", "amount": 20, "type": "Aileron"},
    {"transform": "Player/Model/Elevator", "amount": 20, "type": "Elevator"},
    {"transform": "Player/Model/Rudder", "amount": 20, "type": "Rudder"},
    {"transform": "Player/Model/VLeft", "amount": 20, "type": "RuddervatorNegative"},
    {"transform": "Player/Model/VRight", "amount": 20, "type": "RuddervatorPositive"}]}],
  "children": [{"name": "Aileron", "rotation": [0, 10, 0]}, {"name": "Elevator", "rotation": [0, 0, 5]},
               {"name": "Rudder", "rotation": [-30, 0, 0]}, {"name": "VLeft", "rotation": [0, 90, 0]},
               {"name": "VRight", "rotation": [0, -90, 0]}]}])";

TEST_F(Presentation, ControlSurfacesTurnWithTheInputsAndEaseThere) {
  Load(CraftScene("", kSurfaces));
  auto* controls = On<flight::AeroplaneControlSurfaceAnimator>("Player/Model");
  ASSERT_EQ(controls->m_ControlSurfaces.size(), 5u);
  // Only the flight model's Move sets the inputs; without the steering component they stay.
  GameObject::Find("Player")->GetComponent<flight::AeroplaneUserControl4Axis>()->SetEnabled(false);
  // With an amount of 20, these inputs ask for 10 degrees on the aileron, -5 on the elevator, -10
  // on the rudder, 20 x (-0.5 - 0.25) = -15 on the left V surface and 20 x (-0.5 + 0.25) = -5 on
  // the right one.
  plane->Move(0.5f, 0.25f, -0.5f, 0, false);

  struct Case {
    const char* path;
    // Both in degrees. The turns show the axis as well: x for aileron and elevator, y for the
    // rudder, z for the V surfaces.
    Vector3 authored, turn;
  } cases[] = {{"Player/Model/Aileron", {0, 10, 0}, {10, 0, 0}},    // amount x roll
               {"Player/Model/Elevator", {0, 0, 5}, {-5, 0, 0}},    // minus amount x pitch
               {"Player/Model/Rudder", {-30, 0, 0}, {0, -10, 0}},   // amount x yaw
               {"Player/Model/VLeft", {0, 90, 0}, {0, 0, -15}},     // amount x (yaw - pitch)
               {"Player/Model/VRight", {0, -90, 0}, {0, 0, -5}}};   // amount x (yaw + pitch)
  Steps(1);
  for (const Case& c : cases) {
    // The turn stands on the right of the product, so it is made about the surface's own axes,
    // after the authored rotation. Swapped, a tilted rudder would swing about the craft's axes.
    const Quaternion goal = Quaternion::Euler(c.authored) * Quaternion::Euler(c.turn);
    const float left = Quaternion::Angle(At(c.path)->transform().localRotation(), goal);
    const float whole = Quaternion::Angle(Quaternion::Euler(c.authored), goal);
    // For the aileron the whole way is 10 degrees, so 9 are left after one frame, give or take
    // 0.2.
    EXPECT_NEAR(left, whole * 0.9f, whole * 0.02f) << c.path << ": one frame eases a tenth of the way";
  }
  Steps(150);
  for (const Case& c : cases) {
    const Quaternion goal = Quaternion::Euler(c.authored) * Quaternion::Euler(c.turn);
    EXPECT_LT(Quaternion::Angle(At(c.path)->transform().localRotation(), goal), 0.05f) << c.path;
  }

  // Released controls bring every surface back to how it was authored.
  plane->Move(0, 0, 0, 0, false);
  // Surfaces ease back just as they eased out, so they need the same time before they are compared
  // with the authored rotation.
  Steps(150);
  for (const Case& c : cases)
    EXPECT_LT(Quaternion::Angle(At(c.path)->transform().localRotation(), Quaternion::Euler(c.authored)), 0.05f)
        << c.path;
}

TEST_F(Presentation, ControlSurfacesInAFileAreCheckedByName) {
  LogCapture log;
  // The file holds a type name that does not exist and a misspelt field. Only the log is checked,
  // and it must name both; whether the load succeeds is left open.
  engine.scenes().LoadNowFromText(CraftScene("", R"([{"name": "Model", "components": [{"type": "AeroplaneControlSurfaceAnimator",
    "m_ControlSurfaces": [{"transform": "Player/Model", "amount": 5, "type": "Flap"},
                          {"transform": "Player/Model", "amuont": 5}]}]}])"), "surfaces.json");
  EXPECT_TRUE(log.Contains("Flap")) << log.Text();
  EXPECT_TRUE(log.Contains("amuont")) << log.Text();
}

// ---- Jet exhaust.

TEST_F(Presentation, TheExhaustBurnsLongerBiggerAndInFullColourWithTheThrottle) {
  // The authored lifetime, size and colour are the values at full throttle. At idle the lifetime
  // is 0, the size 0.3 of the authored 2, and the colour is minColour.
  Load(CraftScene("", R"([{"name": "Engine", "children": [{"name": "Exhaust", "components": [
    {"type": "ParticleSystem", "startLifetime": 1, "startSize": 2, "startColor": [1, 0.5, 0, 1], "emissionRate": 50,
     "startSpeed": 5, "maxParticles": 200},
    {"type": "JetParticleEffect", "minColour": [0, 0, 1, 0.2]}]}]}])"));
  body->SetConstraints(RigidbodyConstraints::FreezeAll);
  auto* system = On<ParticleSystem>("Player/Engine/Exhaust");
  Steps(50);
  EXPECT_FLOAT_EQ(system->startLifetime, 0) << "idle";
  EXPECT_FLOAT_EQ(system->startSize, 0.6f);
  EXPECT_EQ(system->startColor, (Color{0, 0, 1, 0.2f}));
  EXPECT_LE(system->particleCount(), 1) << "idle puffs die as they are born";

  ThrottleTo(0.5f);
  Steps(1);
  const float t = plane->Throttle();
  // Everything runs in a straight line between the two ends. At half throttle the lifetime is 0.5,
  // the size 0.6 + 0.7 = 1.3, and red and blue are both 0.5, as red rises from 0 while blue falls
  // from 1.
  EXPECT_NEAR(system->startLifetime, t, 1e-5);
  EXPECT_NEAR(system->startSize, 0.6f + 1.4f * t, 1e-5);
  EXPECT_NEAR(system->startColor.r, t, 1e-5);
  EXPECT_NEAR(system->startColor.b, 1 - t, 1e-5);

  ThrottleTo(1);
  // Sixty frames are longer than the one-second lifetime, so the trail has filled up. At 50
  // particles a second about 50 are alive, well below the limit of 200.
  Steps(60);
  EXPECT_FLOAT_EQ(system->startLifetime, 1);
  EXPECT_FLOAT_EQ(system->startSize, 2);
  EXPECT_EQ(system->startColor, (Color{1, 0.5f, 0, 1}));
  EXPECT_GT(system->particleCount(), 40) << "a second's worth of exhaust trails the engine";
}

TEST_F(Presentation, AnExhaustWithoutAFlightModelAboveItIsReported) {
  LogCapture log;
  ASSERT_TRUE(engine.scenes().LoadNowFromText(R"({"objects": [{"name": "Stray", "components": [
    {"type": "ParticleSystem", "startLifetime": 1}, {"type": "JetParticleEffect"}]}]})", "stray.json"));
  Steps(5);
  // Matched letter by letter, with the leading space and the spelling, so this text has to change
  // together with the component's message.
  EXPECT_TRUE(log.Contains(" AeroplaneContoller not found in object hierarchy")) << log.Text();
  // An idle craft would have brought the lifetime down to 0, so the authored 1 shows that nothing
  // was driven.
  EXPECT_FLOAT_EQ(GameObject::Find("Stray")->GetComponent<ParticleSystem>()->startLifetime, 1) << "left alone";
}

// ---- Wing, gear and light animators.

TEST_F(Presentation, TheWingsOfCrafts0And2StayLevel) {
  const char* scene = R"({"objects": [{"name": "Wings", "components": [
    {"type": "Animator", "parameters": ["wingsdowncraft1", "wingsupcraft1"]},
    {"type": "AeroplanePropellerAnimation"}]}]})";
  struct Case {
    int craft;
    bool heldLevel;
  } cases[] = {{0, true}, {2, true}, {1, false}, {3, false}};
  for (const Case& c : cases) {
    // The craft number is static and outlives the scene. It is set before each load and put back
    // to 0 at the end of the test.
    play::CheckForAirCraft::_CheckedCraftInSceneActive = c.craft;
    Load(scene);
    auto* anim = On<Animator>("Wings");
    // Both parameters are raised by hand, since they start out false and a component that clears
    // them would otherwise leave no trace.
    anim->SetBool("wingsdowncraft1", true);
    anim->SetBool("wingsupcraft1", true);
    Steps(1);
    EXPECT_EQ(anim->GetBool("wingsdowncraft1"), !c.heldLevel) << "craft " << c.craft;
    EXPECT_EQ(anim->GetBool("wingsupcraft1"), !c.heldLevel) << "craft " << c.craft;
  }
  play::CheckForAirCraft::_CheckedCraftInSceneActive = 0;
}

TEST_F(Presentation, KeysCAndVSwitchTheLightsAndTheGear) {
  Load(R"({"objects": [
    {"name": "Lights", "components": [{"type": "Animator", "parameters": ["Lon"]}, {"type": "GearLight"}]},
    {"name": "Gear", "components": [{"type": "Animator", "parameters": ["Gear"]}, {"type": "PA46"}]}]})");
  auto* lights = On<Animator>("Lights");
  auto* gear = On<Animator>("Gear");
  Steps(1);
  EXPECT_FALSE(lights->GetBool("Lon"));
  EXPECT_FALSE(gear->GetBool("Gear"));
  // Holds the key for one frame and releases it for the next, so that two calls in a row are two
  // separate presses.
  auto press = [&](KeyCode key) {
    Input::FeedKey(key, true);
    Steps(1);
    Input::FeedKey(key, false);
    Steps(1);
  };
  press(KeyCode::C);
  EXPECT_TRUE(lights->GetBool("Lon"));
  EXPECT_TRUE(gear->GetBool("Gear"));
  EXPECT_TRUE(On<flight::GearLight>("Lights")->lightsOn());
  // A second press tells switching on from toggling: a toggle would turn the lights off here.
  press(KeyCode::C);
  EXPECT_TRUE(lights->GetBool("Lon")) << "C only switches on";
  press(KeyCode::V);
  EXPECT_FALSE(lights->GetBool("Lon"));
  EXPECT_FALSE(gear->GetBool("Gear"));
  EXPECT_FALSE(On<flight::PA46>("Gear")->gearUp());
}

// The first state is named in RootMotionOff and the second is not, though both have the same
// motion. The object must therefore stand still, move, and stand still again as the states change.
TEST_F(Presentation, StatesCarryingRootMotionOffDoNotMoveTheirObject) {
  Load(R"({"objects": [{"name": "Gear", "components": [
    {"type": "Animator", "parameters": ["Gear"], "states": [
       {"name": "Folding", "rootMotion": [0, 0, 1]}, {"name": "Rolling", "rootMotion": [0, 0, 1]}],
     "transitions": [{"from": "Folding", "to": "Rolling", "parameter": "Gear"},
                     {"from": "Rolling", "to": "Folding", "parameter": "Gear", "value": false}]},
    {"type": "RootMotionOff", "states": ["Folding"]}]}]})");
  GameObject* g = At("Gear");
  auto* anim = g->GetComponent<Animator>();
  Steps(50);
  EXPECT_TRUE(anim->IsInState("Folding")) << "the first state carries it from the start";
  EXPECT_FALSE(anim->applyRootMotion);
  // One second has passed with a motion of 1 per second, so the object would be at z = 1 if the
  // state had moved it.
  EXPECT_EQ(g->transform().position(), Vector3::zero());

  anim->SetBool("Gear", true);
  Steps(50);
  EXPECT_TRUE(anim->applyRootMotion) << "leaving the state turns root motion back on";
  // Fifty frames of 0.02 s at 1 per second make 1; the tolerance covers the frame in which the
  // state changes.
  EXPECT_NEAR(g->transform().position().z, 1, 0.03);

  anim->SetBool("Gear", false);
  Steps(50);
  EXPECT_FALSE(anim->applyRootMotion);
  // Coming back to Folding stops the object where it is and does not return it to its start.
  EXPECT_NEAR(g->transform().position().z, 1, 0.03);
}

// ---- The tether of a carried load.

TEST_F(Presentation, ALoadTenUnitsFromTheCraftFailsTheLevel) {
  // The limit itself counts: 9.99 is still fine and 10.0 is a crash. The last row has the level
  // already finished: the crash is still recorded, but the level no longer fails.
  struct Case {
    float distance;
    bool finished;
    bool crash, failed;
  } cases[] = {{9.99f, false, false, false}, {10.0f, false, true, true}, {25, false, true, true},
               {10.0f, true, true, false}};
  for (const Case& c : cases) {
    // The flags are static, so each row sets all three itself before loading and does not inherit
    // those of the row before.
    AllCraftCollisionControls::levelFinished = c.finished;
    AllCraftCollisionControls::levelFailed = false;
    AllCraftCollisionControls::infoCrashOfCraft = false;
    Load(R"({"objects": [{"name": "Craft", "tag": "Player", "position": [0, 300, 0]},
      {"name": "Crate", "position": [0, 300, 0], "components": [{"type": "BalancingCraft"}]}]})");
    // The crate is loaded at the craft's own position and then moved straight down by the distance
    // under test.
    At("Crate")->transform().SetPosition({0, 300 - c.distance, 0});
    Steps(1);
    EXPECT_NEAR(On<flight::BalancingCraft>("Crate")->distance, c.distance, 1e-4);
    EXPECT_EQ(AllCraftCollisionControls::infoCrashOfCraft, c.crash) << c.distance;
    EXPECT_EQ(AllCraftCollisionControls::levelFailed, c.failed) << c.distance << (c.finished ? " finished" : "");
  }
}

// ---- Pooled one-shot sounds.

class OneShots : public Presentation {
 protected:
  // The pool starts with two sources and three sounds, so playing three at once forces it to grow.
  // Sounds are addressed by their place in this list, counted from 0.
  void SetUp() override {
    Presentation::SetUp();
    Load(R"({"objects": [{"name": "AudioManager", "components": [{"type": "AudioManager", "poolSize": 2,
      "sounds": [{"name": "click", "clip": "click"}, {"name": "explosion", "clip": "explosion"},
                 {"name": "laser", "clip": "laser"}]}]}]})");
    manager = On<flight::AudioManager>("AudioManager");
  }
  // The pooled sources are the manager's child objects, read anew on each call so that added ones
  // are included.
  std::vector<GameObject*> Clips() const {
    std::vector<GameObject*> out;
    for (Transform* t : manager->transform().children()) out.push_back(&t->gameObject());
    return out;
  }
  int Busy() const {
    int n = 0;
    // A source is busy while its object is active; the manager switches the object off when the
    // clip has ended.
    for (GameObject* g : Clips()) n += g->activeSelf();
    return n;
  }
  flight::AudioManager* manager = nullptr;
};

TEST_F(OneShots, ThePoolGrowsWhenEverySourceIsBusyAndKeepsWhatItGrew) {
  EXPECT_EQ(flight::AudioManager::instance.get(), manager);
  ASSERT_EQ(Clips().size(), 2u);
  for (GameObject* g : Clips()) {
    EXPECT_EQ(g->name(), "Clip");
    EXPECT_FALSE(g->activeSelf());
    EXPECT_NE(g->GetComponent<AudioSource>(), nullptr);
  }

  const float length = AudioClipLibrary::Get("explosion")->length();
  // The waits below are measured from the clip's end, so the clip has to be clearly longer than
  // the 0.1 s taken off.
  ASSERT_GT(length, 0.2f);
  // Index 1 is the explosion. The position is passed only to show that it has no effect.
  for (int i = 0; i < 3; ++i) manager->PlayClip(1, {100, 0, 0});
  ASSERT_EQ(Clips().size(), 3u) << "three explosions at once with a pool of two";
  EXPECT_EQ(manager->audioPool.size(), 3u);
  EXPECT_EQ(Busy(), 3);
  for (GameObject* g : Clips()) {
    auto* source = g->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip->name(), "explosion");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(g->transform().localPosition(), Vector3::zero()) << "the position does not move the sound";
  }

  // Stops 0.1 s before the end of the clip; the next wait carries on to 0.1 s after it.
  Seconds(length - 0.1f);
  EXPECT_EQ(Busy(), 3) << "busy while the clip plays";
  Seconds(0.2f);
  EXPECT_EQ(Busy(), 0) << "back in the pool once it has ended";
  EXPECT_EQ(Clips().size(), 3u);

  // Index 2 is the laser. The three sources must now be reused, so the count stays at 3 and the
  // first one must have changed its clip.
  for (int i = 0; i < 3; ++i) manager->PlayClip(2, {});
  EXPECT_EQ(Clips().size(), 3u) << "the grown pool serves three at once";
  EXPECT_EQ(Clips()[0]->GetComponent<AudioSource>()->clip->name(), "laser");
}

TEST_F(OneShots, AnIndexWithoutASoundIsReported) {
  LogCapture log;
  // With three sounds the last valid index is 2, so 3 is the first one past the end and -1 lies
  // before the start. Neither may take a source from the pool.
  manager->PlayClip(3, {});
  manager->PlayClip(-1, {});
  EXPECT_TRUE(log.Contains("no sound 3")) << log.Text();
  EXPECT_EQ(Busy(), 0);
}

}  // namespace
