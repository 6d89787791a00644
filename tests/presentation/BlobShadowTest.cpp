/*
 * Checks a shadow disc that is laid on the ground below a target, by moving the target and
 * stepping one frame at a time. Each step reads the disc's place, tilt, scale, alpha and whether
 * its renderer is enabled. The colliders between craft and ground are there to be ignored.
 */
#include "presentation/BlobShadow.h"

#include <gtest/gtest.h>

#include "platform/render/MeshRenderer.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using play::test::json;

// A slope of ground, a craft with its own collider and a trigger ring under it, and the shadow.
class BlobShadowTest : public play::test::PlayTestScene {
 protected:
  // The wheel belongs to the craft and the ring is a trigger, and both lie between the craft and
  // the slope. The closing frame places the shadow before a test reads it.
  void SetUp() override {
    Load({{{"name", "Ground"}, {"rotation", {0, 0, 10}},
           {"components", {{{"type", "BoxCollider"}, {"size", {400, 2, 400}}}}}},
          {{"name", "Craft"}, {"position", {0, 25, 0}},
           {"components", {{{"type", "BoxCollider"}, {"size", {4, 2, 6}}}}},
           {"children", {{{"name", "Wheel"}, {"position", {0, -2, 0}},
                          {"components", {{{"type", "BoxCollider"}, {"size", {1, 1, 1}}}}}}}}},
          {{"name", "Ring"}, {"position", {0, 12, 0}},
           {"components", {{{"type", "BoxCollider"}, {"size", {30, 2, 30}}, {"isTrigger", true}}}}},
          {{"name", "Shadow"},
           {"components",
            {{{"type", "BlobShadow"}, {"target", "Craft"}, {"size", 10}, {"maxHeight", 100}, {"opacity", 0.5}},
             {{"type", "MeshRenderer"}, {"mesh", "cylinder"}, {"material", {{"color", "#00000080"}}}}}}}});
    Frame();
  }
  platform::GameObject& Get(const char* name) { return *platform::GameObject::Find(name); }
  platform::MeshRenderer& Disc() { return *Get("Shadow").GetComponent<platform::MeshRenderer>(); }
};

TEST_F(BlobShadowTest, LiesOnTheGroundUnderTheCraftAndFadesWithHeight) {
  const platform::Transform& shadow = Get("Shadow").transform();
  // Straight under the craft, on the tilted ground (not on the craft's wheel or the trigger),
  // lying along the slope.
  EXPECT_NEAR(shadow.position().x, 0, 0.05f);
  // The ground box is 2 thick, so its top lies 1 from the centre, or 1 / cos 10° = 1.015 measured
  // straight up. With the 0.15 lift the disc sits at about 1.165.
  EXPECT_NEAR(shadow.position().y, 1.0f / std::cos(10 * platform::Mathf::Deg2Rad) + 0.15f, 0.05f);
  EXPECT_NEAR(platform::Vector3::Angle(shadow.up(), platform::Vector3{-std::sin(0.1745f), std::cos(0.1745f), 0}), 0, 0.5f);
  ASSERT_TRUE(Disc().enabled());
  // Kept as plain numbers, because `shadow` is a reference and shows the new values after the next
  // frame.
  const float low = Disc().material().color.a;
  const float lowScale = shadow.localScale().x;
  EXPECT_GT(low, 0.2f);
  EXPECT_LT(low, 0.5f);

  Get("Craft").transform().SetPosition({0, 80, 0});
  Frame();
  EXPECT_TRUE(Disc().enabled());
  EXPECT_LT(Disc().material().color.a, low / 4) << "fainter higher up";
  EXPECT_GT(shadow.localScale().x, lowScale) << "and wider";

  // 130 is beyond the maxHeight of 100. Only the renderer goes off, and it must come on again at
  // height 10.
  Get("Craft").transform().SetPosition({0, 130, 0});
  Frame();
  EXPECT_FALSE(Disc().enabled()) << "gone above its height";
  Get("Craft").transform().SetPosition({0, 10, 0});
  Frame();
  EXPECT_TRUE(Disc().enabled()) << "back when the craft comes down";
}

TEST_F(BlobShadowTest, HidesWhenNothingIsBelow) {
  // The ground reaches only about 200 to each side, so nothing lies below x = 1000.
  Get("Craft").transform().SetPosition({1000, 10, 0});
  Frame();
  EXPECT_FALSE(Disc().enabled());
}

}  // namespace
}  // namespace presentation
