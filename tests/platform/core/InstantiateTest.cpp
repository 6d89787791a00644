/*
 * Checks what Instantiate makes of a tree of objects: which references point into the copy, which
 * stay, where the copy stands when it wakes and whether an inactive source wakes at all. Each test
 * builds its objects in the active scene of its own engine and reads the copy's components or the
 * shared Journal, which is cleared first because it keeps entries from earlier tests.
 */
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace platform;
using coretest::EntriesOf;
using coretest::Journal;
using coretest::Recorder;

namespace {

TEST(Instantiate, RemapsReferencesInsideTheCopyAndKeepsOuterOnes) {
  Journal().clear();
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject* outside = scene.CreateObject("Outside");
  GameObject* root = scene.CreateObject("Missile");
  GameObject* body = scene.CreateObject("Body", &root->transform());
  auto* rootRecorder = root->AddComponent<Recorder>();
  auto* bodyRecorder = body->AddComponent<Recorder>();
  rootRecorder->label = "orig";
  rootRecorder->partner = body;              // inside
  rootRecorder->partnerRecorder = bodyRecorder;
  bodyRecorder->partner = outside;           // outside
  body->transform().SetLocalPosition({0, 0, 2});
  root->SetTag("Missile");

  GameObject* copy = Instantiate(*root, Vector3{5, 0, 0}, Quaternion::identity());
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, root);
  auto* copyRecorder = copy->GetComponent<Recorder>();
  // The body is the root's only child, so index 0 is its counterpart in the copy.
  GameObject* copyBody = &copy->transform().GetChild(0)->gameObject();
  EXPECT_EQ(copy->tag(), "Missile");
  EXPECT_EQ(copyRecorder->label, "orig");
  EXPECT_EQ(copyRecorder->partner.get(), copyBody);
  EXPECT_EQ(copyRecorder->partnerRecorder.get(), copyBody->GetComponent<Recorder>());
  EXPECT_EQ(copyBody->GetComponent<Recorder>()->partner.get(), outside);
  // The root's place (5, 0, 0) plus the body's local (0, 0, 2), unturned, gives (5, 0, 2).
  EXPECT_NEAR(copyBody->transform().position().x, 5, 1e-5);
  EXPECT_NEAR(copyBody->transform().position().z, 2, 1e-5);
  // The original is untouched.
  EXPECT_EQ(rootRecorder->partner.get(), body);
}

class PoseProbe : public Component {
  COMPONENT(PoseProbe)
 public:
  // Differs from the placed pose on each axis, so a copy that never woke fails the checks too.
  Vector3 seenAtAwake{-1, -1, -1};
  void Awake() override { seenAtAwake = transform().position(); }
};
REGISTER_COMPONENT(PoseProbe) {}

TEST(Instantiate, CopyWakesAtItsPlacedPoseAndInactiveTemplatesStayAsleep) {
  Journal().clear();
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject* templ = scene.CreateObject("Template");
  // Must come before AddComponent, which would otherwise wake the recorder at once.
  templ->SetActive(false);
  templ->AddComponent<Recorder>()->label = "templ";
  GameObject* sleeping = Instantiate(*templ, nullptr);
  EXPECT_FALSE(sleeping->activeSelf());
  EXPECT_TRUE(EntriesOf("templ").empty());  // neither the template nor its copy woke

  GameObject* source = scene.CreateObject("Source");
  source->AddComponent<PoseProbe>();
  GameObject* copy = Instantiate(*source, Vector3{1, 2, 3}, Quaternion::Euler(0, 90, 0));
  auto* probe = copy->GetComponent<PoseProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_NEAR(probe->seenAtAwake.x, 1, 1e-5);
  EXPECT_NEAR(probe->seenAtAwake.y, 2, 1e-5);
  EXPECT_NEAR(probe->seenAtAwake.z, 3, 1e-5);
}

}  // namespace
