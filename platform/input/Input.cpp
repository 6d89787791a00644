/*
 * Forwards each static call to the InputSystem of the engine that is current at that moment, and
 * supplies a fallback value when there is none. Reads return what the module holds for this frame.
 * Axis and button writes act on it at once, while the Feed calls only queue events for its next
 * BeginFrame. The last part of the code runs during static initialisation and gives OrbitCameraRig
 * a function that reads the pointer through these same calls.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/OrbitCameraRig.h"
#include "platform/input/InputSystem.h"

namespace platform {

// HasCurrent is asked before Current is used. The pointer is fetched anew by each caller and not
// kept, so calls follow a change of engine.
InputSystem* Input::System() {
  if (!Engine::HasCurrent()) return nullptr;
  return &Engine::Current().GetOrCreateModule<InputSystem>();
}

float Input::GetAxis(std::string_view name) {
  InputSystem* s = System();
  return s ? s->Axis(name) : 0.0f;
}
InputDevice Input::lastDevice() {
  InputSystem* s = System();
  return s ? s->lastDevice() : InputDevice::None;
}
float Input::GetAxisRaw(std::string_view name) { return GetAxis(name); }
void Input::SetAxis(std::string_view name, float value) {
  if (InputSystem* s = System()) s->SetAxis(name, value);
}
bool Input::GetButton(std::string_view name) {
  InputSystem* s = System();
  return s && s->ButtonHeld(name);
}
// For a button pressed during frame 5, GetButton is true at once, but this turns true in frame 6
// and lasts for that frame only.
bool Input::GetButtonDown(std::string_view name) {
  InputSystem* s = System();
  return s && s->ButtonDown(name);
}
bool Input::GetButtonUp(std::string_view name) {
  InputSystem* s = System();
  return s && s->ButtonUp(name);
}
void Input::PressButton(std::string_view name) {
  if (InputSystem* s = System()) s->PressButton(name);
}
void Input::ReleaseButton(std::string_view name) {
  if (InputSystem* s = System()) s->ReleaseButton(name);
}

bool Input::GetKey(KeyCode key) {
  InputSystem* s = System();
  return s && s->KeyHeld(key);
}
bool Input::GetKeyDown(KeyCode key) {
  InputSystem* s = System();
  return s && s->KeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
  InputSystem* s = System();
  return s && s->KeyUp(key);
}

Vector2 Input::mousePosition() {
  InputSystem* s = System();
  return s ? s->mousePosition() : Vector2::zero();
}

bool Input::mousePresent() {
  InputSystem* s = System();
  return s && s->mouseSeen();
}

// Buttons run from 0 to InputSystem::kMouseButtons - 1, so 4 is the last that can read true; other
// numbers read false.
bool Input::GetMouseButton(int button) {
  InputSystem* s = System();
  return s && s->MouseHeld(button);
}
bool Input::GetMouseButtonDown(int button) {
  InputSystem* s = System();
  return s && s->MouseDown(button);
}
bool Input::GetMouseButtonUp(int button) {
  InputSystem* s = System();
  return s && s->MouseUp(button);
}
Vector2 Input::mouseScrollDelta() {
  InputSystem* s = System();
  return s ? s->mouseScrollDelta() : Vector2::zero();
}

int Input::touchCount() {
  InputSystem* s = System();
  return s ? s->touchCount() : 0;
}
Touch Input::GetTouch(int index) {
  InputSystem* s = System();
  return s ? s->GetTouch(index) : Touch{};
}

// Without an engine this is not zero but the value InputSystem starts with, so tilt readers see a
// device lying flat.
Vector3 Input::acceleration() {
  InputSystem* s = System();
  return s ? s->acceleration() : Vector3{0, 0, -1};
}
const std::string& Input::inputString() {
  // The function returns a reference, so the fallback has to outlive the call. With an engine, the
  // text behind the reference changes at the next BeginFrame; copy it to keep it longer.
  static const std::string empty;
  InputSystem* s = System();
  return s ? s->inputString() : empty;
}

// A getter called right after a Feed call still shows the old state, because the event waits for
// BeginFrame.
void Input::FeedKey(KeyCode key, bool down) {
  if (InputSystem* s = System()) s->FeedKey(key, down);
}
void Input::FeedMouseMove(Vector2 position) {
  if (InputSystem* s = System()) s->FeedMouseMove(position);
}
void Input::FeedMouseButton(int button, bool down) {
  if (InputSystem* s = System()) s->FeedMouseButton(button, down);
}
void Input::FeedScroll(Vector2 delta) {
  if (InputSystem* s = System()) s->FeedScroll(delta);
}
void Input::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  if (InputSystem* s = System()) s->FeedTouch(fingerId, phase, position);
}
void Input::FeedAcceleration(Vector3 g) {
  if (InputSystem* s = System()) s->FeedAcceleration(g);
}
void Input::FeedText(std::string_view utf8) {
  if (InputSystem* s = System()) s->FeedText(utf8);
}

}  // namespace platform

namespace platform {
namespace {

// Hands the orbit camera the pointer, which the engine core cannot read itself.
const bool orbitPointerInstalled = [] {
  // The bool exists so that its initialiser runs this registration. No engine is needed yet, since
  // the source looks one up each time it is called.
  OrbitCameraRig::SetPointerSource([] {
    OrbitCameraRig::Pointer p;
    p.touching = Input::touchCount() > 0;
    if (p.touching) {
      const Touch t = Input::GetTouch(0);
      // A finger that lands and moves within one frame still has phase Began, so that first motion
      // is not passed on.
      if (t.phase == TouchPhase::Moved) p.touchDelta = t.deltaPosition;
    }
    p.mouseHeld = Input::GetMouseButton(0);
    p.mousePosition = Input::mousePosition();
    p.scroll = Input::mouseScrollDelta();
    return p;
  });
  return true;
}();

}  // namespace
}  // namespace platform
