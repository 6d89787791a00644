/*
 * Feeds hand-built SDL events through the pump into an engine and checks what the game can then
 * read. The fixture holds one engine and one pump for a test, so keys, touches and controller
 * state build up from one event to the next. Input is read after a frame has run, so tests send
 * first, run a frame, then check. Window size, quit requests and the fullscreen toggle are checked
 * without that wait. The key table is tested alone, with neither pump nor engine.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/device/EventPump.h"
#include "platform/device/SdlKeyMap.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"

namespace {

using platform::Input;
using platform::KeyCode;

class EventPumpTest : public ::testing::Test {
 protected:
  // The screen size comes first because pointer and touch positions are worked out from it: the
  // expected values below hold only for 800 by 600.
  void SetUp() override {
    platform::Screen::SetSize(800, 600);
    engine_.GetOrCreateModule<platform::InputSystem>();
  }
  void Send(const SDL_Event& e) { pump_.Handle(e, engine_); }
  void Frame() { engine_.RunFrame(1.0f / 60.0f); }
  static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
  }
  static SDL_Event Axis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
  }
  platform::Engine engine_;
  platform::EventPump pump_;
};

// Several SDL keys may share one game key: Escape and the back key both give Escape, and keypad
// Enter gives Return. A key outside the table, such as F5, gives None.
TEST(SdlKeyMap, KeysTheGameKnows) {
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},         {SDLK_0, KeyCode::Alpha0},
      {SDLK_9, KeyCode::Alpha9},     {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
      {SDLK_SPACE, KeyCode::Space},  {SDLK_PAGEUP, KeyCode::PageUp}, {SDLK_LSHIFT, KeyCode::LeftShift},
      {SDLK_F12, KeyCode::F12},      {SDLK_F5, KeyCode::None},     {SDLK_KP_ENTER, KeyCode::Return},
  };
  for (auto [sdl, key] : cases) EXPECT_EQ(platform::KeyFromSdl(sdl), key) << SDL_GetKeyName(sdl);
}

TEST_F(EventPumpTest, KeysGiveOneDownEdgeWhateverTheRepeats) {
  Send(Key(SDL_KEYDOWN, SDLK_c));
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::C));
  // A held key sends more key-down events with repeat set. This one must leave the key held, yet
  // not count as a new press in the second frame.
  Send(Key(SDL_KEYDOWN, SDLK_c, 1));
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::C));
  EXPECT_TRUE(Input::GetKey(KeyCode::C));
  Send(Key(SDL_KEYUP, SDLK_c));
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::C));
}

// SDL counts y from the top and the game from the bottom, so mouse y 50 becomes 600 - 50 = 550.
// Finger positions are fractions of the window: 0.25 across is 200, and 0.25 down is (1 - 0.25) *
// 600 = 450.
TEST_F(EventPumpTest, PointerAndTouchesArriveInPixelsFromTheBottomLeft) {
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = 100;
  move.motion.y = 50;
  Send(move);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_RIGHT;
  click.button.x = 100;
  click.button.y = 50;
  Send(click);
  // The mouse SDL makes up from a touch is not fed a second time.
  SDL_Event fromTouch = click;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  Send(fromTouch);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  // SDL finger ids can be any large number; the game sees small ones counted from 0.
  finger.tfinger.fingerId = 987654321;
  finger.tfinger.x = 0.25f;
  finger.tfinger.y = 0.25f;
  Send(finger);
  Frame();
  EXPECT_EQ(Input::mousePosition(), (platform::Vector2{100, 550}));
  // The right button is number 1 in the game. Button 0 stays up because the only left click
  // carried the touch mouse id.
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).position, (platform::Vector2{200, 450}));
  EXPECT_EQ(Input::GetTouch(0).phase, platform::TouchPhase::Began);
  finger.type = SDL_FINGERUP;
  Send(finger);
  Frame();
  // A new finger takes the freed id again, as on a phone.
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 5;
  Send(finger);
  Frame();
  ASSERT_GE(Input::touchCount(), 1);
  // Only the last touch is looked at, since the count is allowed to be more than one here.
  EXPECT_EQ(Input::GetTouch(Input::touchCount() - 1).fingerId, 0);
}

TEST_F(EventPumpTest, ControllerSticksTriggersAndButtonsBecomeVirtualAxesAndButtons) {
  Send(Axis(SDL_CONTROLLER_AXIS_LEFTX, 32767));
  // SDL's stick y grows downwards and the game's grows upwards, so full down reads -1.
  Send(Axis(SDL_CONTROLLER_AXIS_LEFTY, 32767));     // pushed down
  Send(Axis(SDL_CONTROLLER_AXIS_RIGHTX, 2000));     // inside the dead zone
  // Triggers run from 0 to 32767, so 16384 is just over half, which is why the check has a
  // tolerance.
  Send(Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 16384));
  SDL_Event a{};
  a.type = SDL_CONTROLLERBUTTONDOWN;
  a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  Send(a);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Gamepad LX"), 1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Gamepad LY"), -1);
  EXPECT_FLOAT_EQ(Input::GetAxis("Gamepad RX"), 0);
  EXPECT_NEAR(Input::GetAxis("Gamepad RT"), 0.5f, 1e-3);
  EXPECT_TRUE(Input::GetButton("Gamepad A"));
  for (auto [button, name] : {std::pair{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Gamepad LB"},
                              std::pair{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Gamepad RB"},
                              std::pair{SDL_CONTROLLER_BUTTON_DPAD_UP, "Gamepad DPadUp"},
                              std::pair{SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Gamepad DPadDown"},
                              std::pair{SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Gamepad DPadLeft"}}) {
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = static_cast<Uint8>(button);
    Send(b);
    Frame();
    EXPECT_TRUE(Input::GetButton(name)) << name;
  }
  // Pulling the controller out centres everything.
  SDL_Event removed{};
  removed.type = SDL_CONTROLLERDEVICEREMOVED;
  // No event has announced a controller 42, and no button-up is sent, so the removal alone must
  // clear the held buttons and the stick.
  removed.cdevice.which = 42;
  Send(removed);
  Frame();
  EXPECT_FLOAT_EQ(Input::GetAxis("Gamepad LX"), 0);
  EXPECT_FALSE(Input::GetButton("Gamepad A"));
  EXPECT_FALSE(Input::GetButton("Gamepad DPadLeft"));
  // The negative side reaches one step further than the positive. Plain division by 32767 would
  // give about -1.00003, outside this tolerance.
  EXPECT_NEAR(platform::EventPump::StickValue(-32768), -1, 1e-6);
}

TEST_F(EventPumpTest, F11AndAltEnterSwitchFullscreenWithoutReachingTheGame) {
  auto key = [this](SDL_Keycode k, Uint16 mod, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e = Key(type, k);
    e.key.keysym.mod = mod;
    Send(e);
  };
  key(SDLK_F11, 0);
  EXPECT_TRUE(pump_.TakeFullscreenToggle());
  EXPECT_FALSE(pump_.TakeFullscreenToggle());  // once per press
  key(SDLK_RETURN, KMOD_LALT);
  Frame();
  // The toggle waits through a frame until it is taken, so the main loop may ask after running
  // one.
  EXPECT_TRUE(pump_.TakeFullscreenToggle());
  EXPECT_FALSE(Input::GetKey(KeyCode::Return));  // the panels' Return does not fire as well
  key(SDLK_RETURN, KMOD_LALT, SDL_KEYUP);
  // Return without Alt is an ordinary key again, once the Alt press has been let go.
  key(SDLK_RETURN, 0);
  Frame();
  EXPECT_FALSE(pump_.TakeFullscreenToggle());
  EXPECT_TRUE(Input::GetKey(KeyCode::Return));
}

TEST_F(EventPumpTest, WindowAndAppEventsReachScreenAndEngine) {
  SDL_Event resize{};
  resize.type = SDL_WINDOWEVENT;
  resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resize.window.data1 = 1024;
  resize.window.data2 = 576;
  Send(resize);
  EXPECT_EQ(platform::Screen::width(), 1024);
  EXPECT_EQ(platform::Screen::height(), 576);
  EXPECT_FALSE(engine_.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Send(quit);
  EXPECT_TRUE(pump_.quitRequested());
  EXPECT_TRUE(engine_.quitRequested());
}

}  // namespace
