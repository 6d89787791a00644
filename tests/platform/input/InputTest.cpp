/*
 * Drives the static Input calls against a live engine and checks what each frame shows. Fed device
 * events wait for the start of the next frame, while virtual buttons and axes change their value
 * at once and button edges follow a frame later. An edge lasts one frame, and an ended touch stays
 * listed for the frame that reports it. The calls work through the current Engine, and the last
 * test shows what they do when there is none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

using namespace platform;

namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own engine and no
// input left over from another.
class InputFrames : public ::testing::Test {
 protected:
  void Frame() { engine.RunFrame(1.0f / 60.0f); }
  Engine engine;
};

// Reads all three flags together, so a test also fails on an edge that should not be there. The
// order in the braces is held, down, up.
struct Edges {
  bool held, down, up;
  bool operator==(const Edges&) const = default;
};
Edges KeyEdges(KeyCode k) { return {Input::GetKey(k), Input::GetKeyDown(k), Input::GetKeyUp(k)}; }
Edges ButtonEdges(const char* b) { return {Input::GetButton(b), Input::GetButtonDown(b), Input::GetButtonUp(b)}; }

TEST_F(InputFrames, FedKeysShowTheirEdgesForExactlyOneFrame) {
  Input::FeedKey(KeyCode::Escape, true);
  EXPECT_EQ(KeyEdges(KeyCode::Escape), (Edges{false, false, false})) << "events wait for the frame start";
  Frame();
  EXPECT_EQ(KeyEdges(KeyCode::Escape), (Edges{true, true, false}));
  Input::FeedKey(KeyCode::Escape, true);  // key repeat
  // The key is already held, so the repeated press must not raise a second down edge.
  Frame();
  EXPECT_EQ(KeyEdges(KeyCode::Escape), (Edges{true, false, false}));
  Input::FeedKey(KeyCode::Escape, false);
  Frame();
  EXPECT_EQ(KeyEdges(KeyCode::Escape), (Edges{false, false, true}));
  Frame();
  EXPECT_EQ(KeyEdges(KeyCode::Escape), (Edges{false, false, false}));

  // A press and release between two frames is still seen as both edges.
  Input::FeedKey(KeyCode::C, true);
  Input::FeedKey(KeyCode::C, false);
  Frame();
  // The key ends the frame released, so held is false although both edges are reported.
  EXPECT_EQ(KeyEdges(KeyCode::C), (Edges{false, true, true}));
  EXPECT_FALSE(Input::GetKey(KeyCode::None));
}

TEST_F(InputFrames, VirtualButtonsHoldAtOnceAndShowEdgesDuringTheNextFrame) {
  Frame();
  Input::PressButton("Fire1");
  // Held is true straight away, but the down edge waits for the frame start so that it covers a
  // whole frame.
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{true, false, false}));
  Frame();
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{true, true, false}));
  Input::PressButton("Fire1");  // a second press while held is no new edge
  Frame();
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{true, false, false}));
  Input::ReleaseButton("Fire1");
  // Between the release and the next frame the button is neither held nor showing its up edge.
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{false, false, false}));
  Frame();
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{false, false, true}));
  Frame();
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{false, false, false}));
  EXPECT_EQ(ButtonEdges("Jump"), (Edges{false, false, false}));
}

TEST_F(InputFrames, AxesKeepWhatWasWrittenAndStartOverWithANewScene) {
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  Input::SetAxis("Vertical", 1.7f);  // the throttle bar writes past 1; the flight model clamps
  Input::SetAxisNegative("Horizontal");
  Input::SetAxisPositive("Mouse X");
  // Axis values are not per-frame state: they survive the frame until something writes them again.
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 1.7f);
  EXPECT_EQ(Input::GetAxisRaw("Vertical"), 1.7f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), -1.0f);
  EXPECT_EQ(Input::GetAxis("Mouse X"), 1.0f);
  Input::SetAxisZero("Mouse X");
  EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);

  Input::PressButton("Fire1");
  Input::FeedKey(KeyCode::Space, true);
  Frame();
  // A scene change zeroes the axes and lets go of virtual buttons, so Fire1 reports a normal up
  // edge in the next frame. Physical keys keep their state because only the device can say that
  // they were released.
  Input::System()->SceneChanging();
  Frame();
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
  EXPECT_EQ(ButtonEdges("Fire1"), (Edges{false, false, true}));
  EXPECT_TRUE(Input::GetKey(KeyCode::Space)) << "a physical key stays down across a scene change";
}

TEST_F(InputFrames, TouchesGoThroughTheirPhasesAndAShortTapIsNotLost) {
  Input::FeedTouch(3, TouchPhase::Began, {100, 200});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The finger id comes from the device and is separate from the index: finger 3 sits at index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);

  Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::FeedTouch(3, TouchPhase::Moved, {110, 200});
  Input::FeedTouch(3, TouchPhase::Moved, {130, 190});
  Frame();
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, (Vector2{130, 190}));
  // Measured from the previous frame's position: (130, 190) minus (100, 200), which is the sum of
  // the steps (10, 0) and (20, -10).
  EXPECT_EQ(t.deltaPosition, (Vector2{30, -10})) << "moves within a frame add up";

  Input::FeedTouch(7, TouchPhase::Began, {5, 5});
  Input::FeedTouch(3, TouchPhase::Ended, {130, 190});
  Frame();
  // The ended touch still takes up index 0 during this frame, with the new finger after it.
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 7);
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  // Finger 7 has moved from index 1 to 0, so code that follows a touch across frames must match on
  // fingerId and not on the index.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  Input::FeedTouch(7, TouchPhase::Canceled, {5, 5});
  Frame();
  // One frame takes in the cancel, and by the second the touch has left the list.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);

  // Down and up between two frames: the press shows first, the release in the next frame.
  Input::FeedTouch(1, TouchPhase::Began, {40, 40});
  Input::FeedTouch(1, TouchPhase::Ended, {42, 40});
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // No new event is fed here: the release held back from the previous frame is delivered now, with
  // its own position.
  Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{42, 40}));
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFrames, PointerScrollTiltAndTextArePerFrame) {
  Input::FeedMouseMove({640, 360});
  Input::FeedMouseButton(0, true);
  Input::FeedScroll({0, 1});
  Input::FeedScroll({0, 2});
  Input::FeedAcceleration({0.5f, 0, -0.8f});
  Input::FeedText("4");
  Input::FeedText("2");
  Frame();
  EXPECT_EQ(Input::mousePosition(), (Vector2{640, 360}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  // Scroll steps within a frame add up, 1 + 2 = 3, and text pieces join in the order they were
  // fed.
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));
  EXPECT_EQ(Input::acceleration(), (Vector3{0.5f, 0, -0.8f}));
  EXPECT_EQ(Input::inputString(), "42");
  // With nothing new fed, the scroll, the text and the down edge reset, while the held button and
  // the tilt stay.
  Frame();
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
  EXPECT_EQ(Input::acceleration(), (Vector3{0.5f, 0, -0.8f})) << "tilt holds its last reading";
  EXPECT_EQ(Input::inputString(), "");
  // A button number that was never fed reads as up.
  EXPECT_FALSE(Input::GetMouseButton(9));
}

TEST(InputWithoutEngine, ReadsZeroAndIgnoresWrites) {
  // Stops the test if an engine is still current, since the checks below would then read real
  // input state.
  ASSERT_FALSE(Engine::HasCurrent());
  Input::SetAxis("Vertical", 1);
  Input::PressButton("Fire1");
  Input::FeedKey(KeyCode::A, true);
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
  EXPECT_FALSE(Input::GetButton("Fire1"));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::System(), nullptr);
}

}  // namespace
