// The controls tour of level 1 in the real gameplay scene: at every step the pointing hand points
// at the control the instruction text names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Scene.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// Plays level 1 after its briefing, frame by frame, and samples the controls tour at six moments.
// The fixture owns the engine and a clock that advances with the frames RunTo runs. Each step runs
// to its time, reads the instruction text and measures the angle by which the hand misses the
// named control. The steps must stay in ascending order of time, because RunTo cannot go back.
constexpr float kFrame = 1.0f / 60.0f;
const std::string kScreen = "Canvas/screenScenData";
const std::string kHud = kScreen + "/HudManager";

class ControlsTourContentTest : public ::testing::Test {
 protected:
  GameObject& Get(const std::string& path) {
    GameObject* g = engine.activeScene().FindPath(path);
    if (!g) throw std::runtime_error("no object " + path);
    return *g;
  }
  void RunTo(float t) {
    // The time is absolute, not a duration: a t that has already passed runs no frame at all.
    while (elapsed < t) {
      engine.RunFrame(kFrame);
      elapsed += kFrame;
    }
  }
  // Degrees between where the hand points on screen and the direction to the control's centre.
  float MissedBy(const std::string& control) {
    const platform::RectGeometry hand = platform::RectTransform::GeometryOf(Get(kScreen + "/ImagePointingTutorial"));
    const Vector2 from = hand.ScreenCenter();
    // A point one unit above the centre in the hand's own rectangle goes through the same
    // transform as the hand, so its rotation on screen is included.
    const Vector2 tip = hand.toScreen.Apply(hand.rect.center() + Vector2{0, 1});
    const Vector2 pointing = tip - from;
    const Vector2 to = platform::RectTransform::GeometryOf(Get(control)).ScreenCenter() - from;
    const float a = std::atan2(pointing.y, pointing.x) * platform::Mathf::Rad2Deg;
    const float b = std::atan2(to.y, to.x) * platform::Mathf::Rad2Deg;
    // DeltaAngle takes the short way round: 179 and -179 degrees are 2 apart, not 358.
    return std::fabs(platform::Mathf::DeltaAngle(a, b));
  }
  std::string Instruction() { return Get(kScreen + "/panelInstructions/InstructionText").GetComponent<platform::Text>()->text; }

  platform::Engine engine;
  float elapsed = 0;
};

TEST_F(ControlsTourContentTest, TheHandPointsAtTheControlEachStepNames) {
  platform::SaveStore::Get().OpenMemory();
  platform::SaveStore::Get().SetInt("LevelNoOpen", 1);
  platform::SaveStore::Get().SetInt("ChooseControls", 2);
  ASSERT_TRUE(engine.scenes().LoadNow("SceneGamePlayLevels"));
  RunTo(0.5f);
  Get("Canvas/panelAcceptInstructions/AcceptButton").GetComponent<platform::Button>()->Press();
  // The clock already stands at 0.5 s here. Without the restart the step at 12 would be sampled
  // 11.5 s after the press.
  elapsed = 0;

  struct Step {
    float at;  // seconds after the briefing was accepted, with the hand settled
    const char* en;
    const char* zh;  // the text in the language the scene starts in
    std::string control;
  };
  const Step steps[] = {
      {12, "Use throttle, to speed Up or slow down your airplane..", "使用油门，加速或减速飞机。。", kHud + "/ThrottleBar"},
      {20, "Use joyStick,to move airplane Up/Down and Left/Right..", "使用操纵杆，上/下和左/右移动飞机。。",
       kHud + "/joyStickControls"},
      {28, "Use brakes, to control the airplane..", "使用刹车来控制飞机。。", kHud + "/ButtonBrake"},
      {38, "Use this button to double the speed..", "使用此按钮可使速度加倍。。", kHud + "/ButtonSpeedUp"},
      {47, "Use this button to change camera view..", "使用此按钮可更改摄像机视图。。", kHud + "/ButtonCamera"},
      {57, "Use pause button for game pause..", "使用暂停按钮暂停游戏。。。", kHud + "/ButtonPause"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.en);
    RunTo(step.at);
    const std::string text = Instruction();
    EXPECT_TRUE(text == step.en || text == step.zh) << text;
    EXPECT_TRUE(Get(kScreen + "/ImagePointingTutorial").activeInHierarchy());
    EXPECT_TRUE(Get(step.control).activeInHierarchy()) << step.control;
    EXPECT_LT(MissedBy(step.control), 10.0f) << step.control;
  }
  RunTo(61);
  // Reads the hand's own switch, so a hidden parent could not make this pass.
  EXPECT_FALSE(Get(kScreen + "/ImagePointingTutorial").activeSelf());
}

}  // namespace
