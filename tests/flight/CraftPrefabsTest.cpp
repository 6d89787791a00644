// The twelve craft prefabs under a player craft, as the gameplay scene holds them: they load
// cleanly, carry the parts the presentation components drive, move their surfaces the way the
// craft turns, and stand on their wheels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "flight/AeroplaneControlSurfaceAnimator.h"
#include "flight/AeroplaneController.h"
#include "flight/AeroplanePropellerAnimation.h"
#include "flight/AeroplanePropellerAnimator.h"
#include "flight/GearLight.h"
#include "flight/JetParticleEffect.h"
#include "flight/PA46.h"
#include "flight/PropellerTweenSwitch.h"
#include "platform/core/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Tween.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/store/SaveStore.h"

namespace {

using namespace platform;
using flight::AeroplaneControlSurfaceAnimator;
using Surface = AeroplaneControlSurfaceAnimator::ControlSurface;

constexpr int kCrafts = 12;
// Fifty steps a second, so Steps(100) runs two seconds of simulation.
constexpr float kStep = 0.02f;

// Crafts count from 0 in the code and from 1 in the prefab names: craft 11 is Craft12.
std::string PrefabOf(int craft) { return "Craft" + std::to_string(craft + 1); }

// The player craft (as the gameplay scene has it) with one model; optionally on the ground.
std::string PlayerWith(int craft, bool onGround) {
  // The box is 2 high and centred at -1, which puts the runway's surface at height 0; the heights
  // in the standing test are measured from there. The text ends in a comma because the player
  // object follows it.
  const std::string ground = onGround ? R"({"name": "Runway", "position": [0, -1, 0], "components": [
    {"type": "BoxCollider", "size": [200, 2, 200]}]},)"
                                      : "";
  // On the ground the craft starts at 0.8 with gravity and settles onto its wheels; otherwise it
  // hangs at 300 without gravity, so that poses at rest can be compared over time. The player has
  // no user control component, so nothing in the scene overrides a command the test gives through
  // Move.
  return R"({"objects": [)" + ground + R"(
  {"name": "Player", "tag": "Player", "position": [0, )" + (onGround ? "0.8" : "300") + R"(, 0], "components": [
    {"type": "Rigidbody", "mass": 0.9, "drag": 0.12, "angularDrag": 0.05, "useGravity": )" +
         (onGround ? "true" : "false") + R"(},
    {"type": "BoxCollider", "size": [9, 1.5, 8.5], "center": [0, 0.85, 0]},
    {"type": "AeroplaneController"}],
   "children": [{"prefab": ")" + PrefabOf(craft) + R"(", "name": "Model"}]}]})";
}

// Loads one craft at a time into a shared engine. Load replaces the scene, so model, plane and any
// component pointer taken from the preceding craft must be fetched again after it.
class CraftPrefab : public ::testing::Test {
 protected:
  void SetUp() override { SaveStore::Get().OpenMemory(); }
  void Load(int craft, bool onGround) {
    ASSERT_TRUE(engine.scenes().LoadNowFromText(PlayerWith(craft, onGround), "player.json"));
    engine.RunFrame(0);
    model = engine.activeScene().FindPath("Player/Model");
    ASSERT_NE(model, nullptr) << PrefabOf(craft);
    plane = engine.activeScene().FindPath("Player")->GetComponent<flight::AeroplaneController>();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame(kStep);
  }
  // Searches from the model down, inactive objects included, so the player's own Rigidbody and
  // BoxCollider are not found.
  template <class T>
  std::vector<T*> All() const {
    return model->GetComponentsInChildren<T>(true);
  }
  // Gives null both when the path is missing and when the object lacks the component, so callers
  // check the result before use.
  template <class T>
  T* Named(const std::string& path) const {
    Transform* t = model->transform().Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
  }
  bool Inside(const Transform* t) const { return t && t->IsChildOf(model->transform()); }

  Engine engine;
  GameObject* model = nullptr;
  flight::AeroplaneController* plane = nullptr;
};

TEST(CraftContent, TheCommittedPrefabsAreWhatTheGeneratorMakes) {
  const std::string command = std::string("cd '") + CONTRAIL_SOURCE_DIR + "' && python3 tools/craftgen/generate.py --check";
  const int status = std::system(command.c_str());
  // The exit code is only meaningful when the process ended normally, so WIFEXITED is tested
  // first. A failed cd also gives a non-zero code, as the script then never runs.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "content/prefabs/Craft*.json are stale: run python3 tools/craftgen/generate.py";
}

// What each craft drives: crafts 0-4 and 7 have propellers (their engine loops are the propeller
// and turboprop ones), the others jets.
struct Expected {
  int propellers;
  // These are paths below the model, and barBool is the parameter each of their animators must
  // have; it is null only where this list is empty. Craft 1 has a propeller but an empty list, and
  // is the one with a tween switch.
  std::vector<std::string> throttleBarPropellers;  // objects with the throttle bar's animators
  const char* barBool;
  bool tween, gear, wings;
};

Expected ExpectedOf(int craft) {
  switch (craft) {
    case 0: return {1, {"Propeller"}, "PropsFirst", false, false, true};
    case 1: return {1, {}, nullptr, true, false, false};
    case 2: return {1, {"Propeller"}, "PropsThird", false, false, true};
    case 3: return {1, {"Propeller"}, "PropsFourth", false, true, false};
    case 4:
    case 7: return {2, {"PropellerLeft", "PropellerRight"}, "PropsFourth", false, false, false};
    // Zero propellers is what marks a jet for the test, which then asks for at least two exhausts.
    default: return {0, {}, nullptr, false, false, false};
  }
}

TEST_F(CraftPrefab, EachLoadsCleanlyWithThePartsItsComponentsDrive) {
  for (int craft = 0; craft < kCrafts; ++craft) {
    SCOPED_TRACE(PrefabOf(craft));
    // Created before Load so that messages from loading are caught too, and inside the loop so
    // that each craft starts with an empty log.
    LogCapture log;
    Load(craft, false);
    struct Pose {
      Transform* t;
      Vector3 at;
      Quaternion turn;
    };
    std::vector<Pose> rest;
    std::vector<Transform*> open{&model->transform()};
    // Walks the whole hierarchy with a stack of its own instead of recursion, noting each
    // transform's world pose before time runs.
    while (!open.empty()) {
      Transform* t = open.back();
      open.pop_back();
      rest.push_back({t, t->position(), t->rotation()});
      open.insert(open.end(), t->children().begin(), t->children().end());
    }
    Steps(100);
    EXPECT_EQ(log.Text(), "") << "loading and running report nothing";
    // At idle with the controls released every animator holds its first pose.
    for (const Pose& p : rest) {
      EXPECT_LT((p.t->position() - p.at).magnitude(), 1e-4f) << p.t->gameObject().Path() << " moved at rest";
      EXPECT_LT(Quaternion::Angle(p.t->rotation(), p.turn), 0.01f) << p.t->gameObject().Path() << " turned at rest";
    }
    const Expected e = ExpectedOf(craft);

    // The player object alone is the body that meets the world.
    EXPECT_TRUE(All<Rigidbody>().empty());
    // The wheels do not count here: WheelCollider is looked up separately below, where at least
    // three are required.
    EXPECT_TRUE(All<Collider>().empty());

    // Control surfaces, each a part of this model.
    auto* controls = model->GetComponent<AeroplaneControlSurfaceAnimator>();
    ASSERT_NE(controls, nullptr);
    int roll = 0, pitch = 0, yaw = 0;
    for (const Surface& s : controls->m_ControlSurfaces) {
      EXPECT_TRUE(Inside(s.transform.get()));
      EXPECT_NE(s.amount, 0);
      roll += s.type == Surface::Type::Aileron;
      // Ruddervators serve both pitch and yaw and so add to both counts. The comparison relies on
      // the enum listing its ruddervator types last, so a new surface type has to go before
      // RuddervatorNegative.
      pitch += s.type == Surface::Type::Elevator || s.type >= Surface::Type::RuddervatorNegative;
      yaw += s.type == Surface::Type::Rudder || s.type >= Surface::Type::RuddervatorNegative;
    }
    EXPECT_GE(roll, 2);
    EXPECT_GE(pitch, 2);
    EXPECT_GE(yaw, 1);

    // Propellers with their blur discs, or jet exhausts.
    auto propellers = All<flight::AeroplanePropellerAnimator>();
    EXPECT_EQ(static_cast<int>(propellers.size()), e.propellers);
    for (auto* p : propellers) {
      EXPECT_TRUE(Inside(p->m_PropellorModel.get()));
      ASSERT_TRUE(p->m_PropellorBlur);
      EXPECT_TRUE(p->m_PropellorBlur->IsChildOf(*p->m_PropellorModel)) << "the blur follows the blades";
      EXPECT_NE(p->m_PropellorBlur->gameObject().GetComponent<MeshRenderer>(), nullptr);
      EXPECT_FALSE(p->m_PropellorModel->gameObject().GetComponentsInChildren<MeshRenderer>().empty());
      EXPECT_EQ(p->m_PropellorBlurTextures.size(), 4u);
      for (const auto& t : p->m_PropellorBlurTextures) EXPECT_NE(t, nullptr);
    }
    auto jets = All<flight::JetParticleEffect>();
    if (e.propellers == 0) {
      EXPECT_GE(jets.size(), 2u);
      for (auto* j : jets) {
        EXPECT_EQ(j->m_Jet.get(), plane) << "the exhaust finds the player's flight model";
        EXPECT_NE(j->m_System.get(), nullptr);
      }
    } else {
      EXPECT_TRUE(jets.empty());
    }
    for (const std::string& name : e.throttleBarPropellers) {
      auto* anim = Named<Animator>(name);
      ASSERT_NE(anim, nullptr) << name;
      EXPECT_TRUE(anim->HasParameter(e.barBool)) << name;
    }
    auto tweens = All<flight::PropellerTweenSwitch>();
    EXPECT_EQ(tweens.size(), e.tween ? 1u : 0u);
    for (auto* t : tweens) EXPECT_TRUE(t->animProps2 && Inside(&t->animProps2->transform()));

    // Lights, gear and wings.
    auto lights = All<flight::GearLight>();
    ASSERT_EQ(lights.size(), 1u);
    ASSERT_TRUE(lights[0]->anim);
    EXPECT_TRUE(lights[0]->anim->HasParameter("Lon"));
    auto gear = All<flight::PA46>();
    EXPECT_EQ(gear.size(), e.gear ? 1u : 0u);
    for (auto* g : gear) EXPECT_TRUE(g->anim && g->anim->HasParameter("Gear"));
    auto wings = All<flight::AeroplanePropellerAnimation>();
    EXPECT_EQ(wings.size(), e.wings ? 1u : 0u);
    for (auto* w : wings) {
      auto* anim = w->gameObject().GetComponent<Animator>();
      ASSERT_NE(anim, nullptr);
      EXPECT_TRUE(anim->HasParameter("wingsdowncraft1") && anim->HasParameter("wingsupcraft1"));
    }

    EXPECT_GE(All<WheelCollider>().size(), 3u);
    EXPECT_NE(model->transform().Find("CockpitAnchor"), nullptr) << "the cockpit view's eye point";
  }
}

// Where a surface's trailing part is, in the craft's frame.
Vector3 SurfaceCentre(const Surface& s) {
  // Averages the positions of the renderers below the hinge, because turning a surface swings its
  // parts round but leaves its own origin in place. That origin is the fallback for a surface
  // without renderers.
  Vector3 sum;
  int n = 0;
  for (MeshRenderer* r : s.transform->gameObject().GetComponentsInChildren<MeshRenderer>(true)) {
    sum = sum + r->transform().position();
    ++n;
  }
  return n ? sum * (1.0f / static_cast<float>(n)) : s.transform->position();
}

TEST_F(CraftPrefab, SurfacesMoveTheWayTheCraftTurns) {
  // Roll right: the right aileron's trailing edge rises, the left one drops. Nose down (positive
  // pitch): elevators and ruddervators drop theirs. Nose right (positive yaw): rudders and
  // ruddervators swing theirs to the right.
  struct Command {
    const char* name;
    float roll, pitch, yaw;
  } inputs[] = {{"roll", 1, 0, 0}, {"pitch", 0, 1, 0}, {"yaw", 0, 0, 1}};
  for (int craft = 0; craft < kCrafts; ++craft) {
    for (const Command& in : inputs) {
      SCOPED_TRACE(PrefabOf(craft) + " " + in.name);
      // Reloaded for each command so that the surfaces start from rest, not from the deflection of
      // the command before.
      Load(craft, false);
      auto* controls = model->GetComponent<AeroplaneControlSurfaceAnimator>();
      const Vector3 origin = model->transform().position();
      std::vector<Vector3> rest;
      // Measured from the model's origin, since the craft itself may travel during the steps.
      for (const Surface& s : controls->m_ControlSurfaces) rest.push_back(SurfaceCentre(s) - origin);
      plane->Move(in.roll, in.pitch, in.yaw, 0, false);
      Steps(100);
      for (size_t i = 0; i < rest.size(); ++i) {
        const Surface& s = controls->m_ControlSurfaces[i];
        const Vector3 moved = SurfaceCentre(s) - origin - rest[i];
        const std::string what = s.transform->gameObject().Path();
        const bool vee = s.type >= Surface::Type::RuddervatorNegative;
        float expectUp = 0, expectRight = 0;  // -1, 0 or +1
        if (in.roll != 0 && s.type == Surface::Type::Aileron) expectUp = rest[i].x > 0 ? 1 : -1;
        if (in.pitch != 0 && (s.type == Surface::Type::Elevator || vee)) expectUp = -1;
        if (in.yaw != 0 && (s.type == Surface::Type::Rudder || vee)) expectRight = 1;
        if (expectUp != 0) {
          // Multiplying by the expected sign lets one check serve both directions: a left aileron
          // that drops by 0.05 gives -0.05 x -1 = 0.05, above the 0.02 needed.
          EXPECT_GT(moved.y * expectUp, 0.02f) << what << " moved " << moved.x << ", " << moved.y << ", " << moved.z;
        }
        if (expectRight != 0) {
          EXPECT_GT(moved.x * expectRight, 0.02f) << what << " moved sideways " << moved.x;
        }
        if (expectUp == 0 && expectRight == 0) {
          EXPECT_LT(moved.magnitude(), 1e-3f) << what << " stays";
        }
      }
    }
  }
}

// Lowest point of a renderer's mesh in world space.
float Bottom(MeshRenderer& r) {
  // Goes through every vertex in world space, so a tilted part gives its true lowest point rather
  // than that of a box around it. An empty mesh returns the largest float and so never wins a
  // minimum.
  const Matrix4x4& m = r.transform().localToWorldMatrix();
  float low = std::numeric_limits<float>::max();
  for (const MeshVertex& v : r.mesh()->vertices) low = std::min(low, m.MultiplyPoint(v.position).y);
  return low;
}

TEST_F(CraftPrefab, EachStandsLevelOnItsTyresWithNothingElseTouchingTheRunway) {
  for (int craft = 0; craft < kCrafts; ++craft) {
    SCOPED_TRACE(PrefabOf(craft));
    Load(craft, true);
    auto* body = engine.activeScene().FindPath("Player")->GetComponent<Rigidbody>();
    // Holds the craft in place over the runway while height and rotation stay free, so that it can
    // settle on its wheels.
    body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ);
    Steps(200);
    for (WheelCollider* w : All<WheelCollider>()) EXPECT_TRUE(w->isGrounded()) << w->gameObject().name();
    const Vector3 up = body->transform().up();
    // The y part of a unit up vector is the cosine of the tilt, and the cosine of 2 degrees is
    // about 0.9994.
    EXPECT_GT(up.y, std::cos(2 * 3.14159265f / 180)) << "level within two degrees";

    // Both start at the largest float, so a craft without any part named Tyre fails the check
    // against the runway height instead of passing by accident.
    float tyres = std::numeric_limits<float>::max(), rest = std::numeric_limits<float>::max();
    std::string lowest;
    for (MeshRenderer* r : All<MeshRenderer>()) {
      const float b = Bottom(*r);
      if (r->gameObject().name().find("Tyre") != std::string::npos) {
        tyres = std::min(tyres, b);
      } else if (b < rest) {
        rest = b;
        lowest = r->gameObject().Path();
      }
    }
    EXPECT_NEAR(tyres, 0, 0.08) << "the tyres rest on the runway";
    // The throttle bar parks a craft only below 0.9 above the runway (world height 80.9).
    EXPECT_LT(body->transform().position().y, 0.8f) << "the origin stands too high to be parked";
    // Everything but the tyres has to clear the surface by more than 0.05; the path of the lowest
    // such part is kept for the message.
    EXPECT_GT(rest, 0.05f) << lowest << " touches the runway";
  }
}

}  // namespace
