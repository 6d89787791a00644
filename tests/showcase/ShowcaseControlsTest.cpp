// The showcase scene, headless: fingers on the on-screen joystick and the throttle bar reach them
// through the event system (nothing in the scene covers them) and move the virtual axes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flight/AeroplaneController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"

namespace {

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

class ShowcaseControls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_.GetOrCreateModule<platform::EventSystem>();
    {
      platform::LogCapture log;
      ASSERT_TRUE(engine_.scenes().LoadNow("Showcase"));
      Frame();
      loadLog_ = log.Text();
    }
    stickObject_ = platform::GameObject::Find("Canvas/Joystick");
    barObject_ = platform::GameObject::Find("Canvas/ThrottleBar");
    ASSERT_NE(stickObject_, nullptr);
    ASSERT_NE(barObject_, nullptr);
    stick_ = stickObject_->GetComponent<platform::Joystick>();
    bar_ = barObject_->GetComponent<platform::Scrollbar>();
    ASSERT_NE(stick_, nullptr);
    ASSERT_NE(bar_, nullptr);
  }

  void Frame() { engine_.RunFrame(1.0f / 60.0f); }
  void Touch(int finger, TouchPhase phase, Vector2 at) {
    Input::FeedTouch(finger, phase, at);
    Frame();
  }
  // Pixels per canvas unit: the stick's range is in canvas units, touches are in pixels.
  float Scale() const { return platform::Canvas::RootCanvasOf(*stickObject_)->ScaleFactor(); }

  platform::Engine engine_;
  std::string loadLog_;
  platform::GameObject* stickObject_ = nullptr;
  platform::GameObject* barObject_ = nullptr;
  platform::Joystick* stick_ = nullptr;
  platform::Scrollbar* bar_ = nullptr;
};

TEST_F(ShowcaseControls, SceneLoadsWithoutComplaintsAndHoldsTheTwelveCrafts) {
  EXPECT_EQ(loadLog_.find("error: "), std::string::npos) << loadLog_;
  for (int i = 1; i <= 12; ++i) {
    const std::string path = "Crafts/Craft" + std::to_string(i);
    const platform::GameObject* craft = platform::GameObject::Find(path);
    ASSERT_NE(craft, nullptr) << path;
    EXPECT_TRUE(craft->activeInHierarchy()) << path;
    EXPECT_NE(craft->GetComponent<flight::AeroplaneController>(), nullptr) << path;
    const platform::GameObject* model = platform::GameObject::Find(path + "/Model");
    ASSERT_NE(model, nullptr) << path;
    EXPECT_GT(model->GetComponentsInChildren<platform::MeshRenderer>().size(), 10u) << path << " has no parts";
  }
}

TEST_F(ShowcaseControls, FingersOnTheStickAndTheThrottleBarMoveTheAxes) {
  const Vector2 centre = platform::RectTransform::GeometryOf(*stickObject_).ScreenCenter();
  const platform::EventSystem& events = *engine_.FindModule<platform::EventSystem>();
  // Nothing the scene draws over the controls may take their touches.
  EXPECT_EQ(events.Raycast(centre), stickObject_);
  const platform::GameObject* underHandle = events.Raycast(bar_->HandleCentreAt(0));
  ASSERT_NE(underHandle, nullptr);
  EXPECT_TRUE(underHandle->transform().IsChildOf(barObject_->transform())) << underHandle->name();
  const float range = stick_->movementRange * Scale();

  struct Step {
    Vector2 offset;  // from the stick's centre, in units of its range
    Vector2 axes;    // "Mouse X", "Mouse Y"
  };
  const Step steps[] = {
      {{0.5f, 0}, {0.5f, 0}},
      {{0, -0.25f}, {0, -0.25f}},
      {{-3, 3}, {-std::sqrt(0.5f), std::sqrt(0.5f)}},  // past the rim the stick stops at length 1
  };
  Touch(0, TouchPhase::Began, centre);
  ASSERT_TRUE(stick_->held());
  for (const Step& s : steps) {
    Touch(0, TouchPhase::Moved, centre + s.offset * range);
    EXPECT_NEAR(Input::GetAxis("Mouse X"), s.axes.x, 1e-3f) << s.offset.x << ", " << s.offset.y;
    EXPECT_NEAR(Input::GetAxis("Mouse Y"), s.axes.y, 1e-3f) << s.offset.x << ", " << s.offset.y;
  }

  // A second thumb pushes the throttle up while the first still holds the stick.
  EXPECT_NEAR(bar_->value(), 0, 1e-6f);
  Touch(1, TouchPhase::Began, bar_->HandleCentreAt(0));
  Touch(1, TouchPhase::Moved, bar_->HandleCentreAt(0.4f));
  Touch(1, TouchPhase::Moved, bar_->HandleCentreAt(0.75f));
  EXPECT_NEAR(bar_->value(), 0.75f, 1e-3f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), 2 * 0.75f - 0.3f, 1e-3f) << "the throttle axis follows the bar";
  EXPECT_NEAR(Input::GetAxis("Mouse X"), -std::sqrt(0.5f), 1e-3f) << "the stick kept its own finger";

  Touch(0, TouchPhase::Ended, centre);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0);
  EXPECT_EQ(Input::GetAxis("Mouse Y"), 0);
  Touch(1, TouchPhase::Ended, bar_->HandleCentreAt(0.75f));
  EXPECT_NEAR(bar_->value(), 0.75f, 1e-3f) << "the bar stays where it was let go";
  EXPECT_NEAR(Input::GetAxis("Vertical"), 1.2f, 1e-3f);
  // A second later every craft's engine has wound up by the throttle's change rate.
  for (int i = 0; i < 60; ++i) Frame();
  for (int i = 1; i <= 12; ++i) {
    const platform::GameObject* craft = platform::GameObject::Find("Crafts/Craft" + std::to_string(i));
    ASSERT_NE(craft, nullptr) << i;
    const auto* plane = craft->GetComponent<flight::AeroplaneController>();
    ASSERT_NE(plane, nullptr) << i;
    EXPECT_NEAR(plane->Throttle(), plane->m_ThrottleChangeSpeed, 0.05f) << i;
  }

  // Pulled all the way down the throttle winds back.
  Touch(2, TouchPhase::Began, bar_->HandleCentreAt(0.75f));
  Touch(2, TouchPhase::Moved, bar_->HandleCentreAt(0) - Vector2{0, 200});
  Touch(2, TouchPhase::Ended, bar_->HandleCentreAt(0));
  EXPECT_NEAR(bar_->value(), 0, 1e-6f);
  EXPECT_NEAR(Input::GetAxis("Vertical"), -0.3f, 1e-3f);
}

}  // namespace
