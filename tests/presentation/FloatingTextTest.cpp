/*
 * Tests the curve and gradient helpers alone, then the floating text service that plays styles
 * over time. FloatingScene builds a camera, two styles, a template and a canvas holding the
 * service; each test asks for a text by style index, runs the engine and inspects the pooled
 * object. The pooled root carries the screen position, while its first child carries the text, the
 * travel, the font size and the colour. An object is free again once it is inactive, and that is
 * how the tests tell a busy text from a finished one.
 */
#include "presentation/FloatingText.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AnimationCurve.h"
#include "presentation/Gradient.h"
#include "tests/play/PlayTestScene.h"

namespace presentation {
namespace {

using play::test::json;
using platform::Vector3;

TEST(AnimationCurveTest, LinearKeysAndExplicitTangents) {
  const AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 10);
  // Half way along the 0 to 2 range the value is half of 10. Times outside the keys hold the
  // nearest end value, as the next two checks show.
  EXPECT_FLOAT_EQ(line.Evaluate(1), 5);
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(line.Evaluate(3), 10);
  // A flat-tangent ease: slow at both ends, half way in the middle.
  const AnimationCurve ease({{0, 0, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  // With zero tangents the cubic gives 3 * 0.01 - 2 * 0.001 = 0.028 at 0.1, well below the
  // straight line.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  // A curve without keys evaluates to 0 and does not fail.
  EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
}

TEST(GradientTest, BlendsBetweenKeys) {
  const Gradient fade({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 0}}});
  const platform::Color mid = fade.Evaluate(0.5f);
  EXPECT_FLOAT_EQ(mid.r, 0.5f);
  EXPECT_FLOAT_EQ(mid.b, 0.5f);
  EXPECT_FLOAT_EQ(mid.a, 0.5f);
  // A time past the last key holds that key's colour; a gradient without keys gives white.
  EXPECT_EQ(fade.Evaluate(2), (platform::Color{0, 0, 1, 0}));
  EXPECT_EQ(Gradient().Evaluate(0.5f), platform::Color::white());
}

// A camera at the origin looking along +z, the service under a canvas, and two styles: 0 rises
// 100 units over 1 s while growing from 20 to 30 and fading out; 1 is fixed on the screen and
// does not grow.
json FloatingScene(int poolSize) {
  // The order in scriptableText sets the style index passed to the service: Reward is 0 and Banner
  // is 1. The pool size is a parameter so that tests can choose how soon a pool runs out.
  return json::array(
      {{{"name", "Cam"}, {"components", {{{"type", "Camera"}}}}},
       {{"name", "Types"},
        {"components", {{{"type", "ScriptableTextTypeList"}, {"scriptableText", {"Types/Reward", "Types/Banner"}}}}},
        {"children",
         {{{"name", "Reward"},
           {"components",
            {{{"type", "ScriptableText"},
              {"textTypeName", "Reward"},
              {"animationDirection", {0, 100}},
              {"animCurveX", {{0, 0}, {1, 1}}},
              {"animCurveY", {{0, 0}, {1, 1}}},
              {"fontSize", 20},
              {"increaseAmount", 10},
              {"colorGradient", {{0, "#FFFFFFFF"}, {1, "#FFFFFF00"}}}}}}},
          {{"name", "Banner"},
           {"components",
            {{{"type", "ScriptableText"},
              {"textTypeName", "Banner"},
              {"onScreen", true},
              {"xAxis", 0.25},
              {"yAxis", 0.75},
              {"increaseAmount", 0},
              {"animCurveY", {{0, 0}, {2, 1}}}}}}}}}},
       {{"name", "Template"},
        {"active", false},
        {"components",
         {{{"type", "RectTransform"}},
          {{"type", "FloatingTextComponent"}, {"text", "Template/Label"}, {"rectTransform", "Template"}}}},
        {"children", {{{"name", "Label"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}}}}},
       {{"name", "Canvas"},
        {"components", {{{"type", "Canvas"}, {"scaleWithScreenSize", false}}}},
        {"children",
         {{{"name", "Texts"},
           {"components",
            {{{"type", "RectTransform"}, {"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}},
             {{"type", "FloatingText"},
              {"targetCamera", "Cam"},
              {"poolSize", poolSize},
              {"objectToPool", "Template"},
              {"textTypeList", "Types"}}}}}}}}});
}

class FloatingTextTest : public play::test::PlayTestScene {
 protected:
  // The instance pointer is static and outlives the fixture, so it is cleared to keep the next
  // test from starting with this one's service.
  void TearDown() override { FloatingText::instance = nullptr; }
  FloatingText& service() { return *Object("Canvas/Texts").GetComponent<FloatingText>(); }
  // Pool 0 belongs to Reward, and any other name reads pool 1. Empty entries are skipped, and
  // active objects are the ones in use.
  std::vector<platform::GameObject*> Busy(const std::string& type) {
    std::vector<platform::GameObject*> busy;
    for (auto& o : service().objectPool[type == "Reward" ? 0 : 1].objects) {
      if (o && o->activeSelf()) busy.push_back(o);
    }
    return busy;
  }
};

TEST_F(FloatingTextTest, PoolsAreMadeUpFrontAndGrowWhenAllAreBusy) {
  Load(FloatingScene(2));
  EXPECT_EQ(FloatingText::instance.get(), &service());
  ASSERT_NE(Find("Canvas/Texts/RewardParent"), nullptr);
  ASSERT_NE(Find("Canvas/Texts/BannerParent"), nullptr);
  EXPECT_EQ(Object("Canvas/Texts/RewardParent").transform().childCount(), 2);
  // Two objects exist up front, so the third request finds both busy and makes the pool grow to 3.
  for (int i = 0; i < 3; ++i) service().InitializeScriptableText(0, {0, 0, 100}, "Coin \n 75$");
  EXPECT_EQ(Busy("Reward").size(), 3u);
  EXPECT_EQ(service().objectPool[0].objects.size(), 3u);
  // The Reward curves end at 1 s, so after 1.2 s all three texts have been released.
  Run(1.2f);
  EXPECT_TRUE(Busy("Reward").empty());
  EXPECT_EQ(service().objectPool[0].objects.size(), 3u);  // kept for the next burst
  service().InitializeScriptableText(0, {0, 0, 100}, "again");
  EXPECT_EQ(service().objectPool[0].objects.size(), 3u);
}

TEST_F(FloatingTextTest, RewardRisesGrowsAndFadesOverTheWorldPoint) {
  Load(FloatingScene(2));
  const Vector3 world{0, 0, 100};
  service().InitializeScriptableText(0, world, "Check Point \n 50 $");
  ASSERT_EQ(Busy("Reward").size(), 1u);
  platform::GameObject& shown = *Busy("Reward")[0];
  auto& label = *shown.transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
  EXPECT_EQ(label.text, "Check Point \n 50 $");
  // Half way through the 1 s curves: travel is 100 * 0.5 = 50, size is 20 + 10 * 0.5 = 25 and
  // alpha is 0.5. The tolerances below allow for frame steps.
  Run(0.5f);
  // Placed at the camera's screen point of the world position (the screen centre here).
  const auto& rect = *shown.GetComponent<platform::RectTransform>();
  const Vector3 screen = Object("Cam").GetComponent<platform::Camera>()->WorldToScreenPoint(world);
  EXPECT_NEAR(rect.anchoredPosition.x, screen.x, 0.5f);
  EXPECT_NEAR(rect.anchoredPosition.y, screen.y, 0.5f);
  // The rise is applied to the label inside the object, so the root checked above stays on the
  // world point's screen position.
  const auto& travel = *label.gameObject().GetComponent<platform::RectTransform>();
  EXPECT_NEAR(travel.anchoredPosition.y, 50, 3);
  EXPECT_NEAR(label.fontSize, 25, 1);
  EXPECT_NEAR(label.color.a, 0.5f, 0.05f);
  Run(0.6f);
  EXPECT_FALSE(shown.activeSelf());
  // The travel is back at zero once the text is hidden, so the next use of this object does not
  // begin displaced.
  EXPECT_EQ(travel.anchoredPosition.y, 0);
}

TEST_F(FloatingTextTest, PointBehindTheCameraFreesTheTextAtOnce) {
  Load(FloatingScene(1));
  // The camera looks along +z, so a point at z = -50 has no usable screen position. The object is
  // released within the call, before any frame runs.
  service().InitializeScriptableText(0, {0, 0, -50}, "behind");
  EXPECT_TRUE(Busy("Reward").empty());
  service().InitializeScriptableText(0, {0, 0, 50}, "ahead");
  EXPECT_EQ(service().objectPool[0].objects.size(), 1u);  // the freed object was used again
}

TEST_F(FloatingTextTest, ScreenStyleWithoutGrowthStaysItsSize) {
  Load(FloatingScene(1));
  service().InitializeScriptableText(1, {0, 0, -50}, "Parking");  // the world point does not matter
  ASSERT_EQ(Busy("Banner").size(), 1u);
  platform::GameObject& shown = *Busy("Banner")[0];
  auto& label = *shown.transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
  Run(1.0f);
  EXPECT_EQ(label.fontSize, 20);
  const auto& rect = *shown.GetComponent<platform::RectTransform>();
  // An onScreen style is placed by xAxis and yAxis as fractions of the screen size: a quarter
  // across and three quarters up.
  EXPECT_NEAR(rect.anchoredPosition.x, platform::Screen::width() * 0.25f, 0.5f);
  EXPECT_NEAR(rect.anchoredPosition.y, platform::Screen::height() * 0.75f, 0.5f);
  Run(1.1f);  // the longer curve sets the length: 2 s
  EXPECT_FALSE(shown.activeSelf());
}

TEST_F(FloatingTextTest, UnknownStyleIsIgnored) {
  Load(FloatingScene(1));
  // Only indexes 0 and 1 exist, so these try one index past the end and one below zero; neither
  // may take an object from a pool.
  service().InitializeScriptableText(7, {0, 0, 50}, "x");
  service().InitializeScriptableText(-1, {0, 0, 50}, "x");
  EXPECT_TRUE(Busy("Reward").empty());
  EXPECT_TRUE(Busy("Banner").empty());
}

}  // namespace
}  // namespace presentation
