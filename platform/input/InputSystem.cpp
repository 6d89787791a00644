/*
 * Keeps the input state of one frame. Feed calls append to pending_; BeginFrame clears the old
 * edges, ages the touches, then replays the queue in order, which can set several edges on one
 * key. Virtual buttons take another path: PressButton and ReleaseButton change held at once and
 * leave a pending flag, which BeginFrame turns into an edge. Ended touches stay readable for one
 * frame before they are removed.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
// The trailing space is part of the test: "Gamepad A" matches, "Gamepad" alone does not.
bool IsGamepad(std::string_view name) { return name.starts_with("Gamepad "); }
}  // namespace

float InputSystem::Axis(std::string_view name) const {
  auto it = axes_.find(name);
  return it == axes_.end() ? 0.0f : it->second;
}

void InputSystem::SetAxis(std::string_view name, float value) {
  // Compares the magnitude, so -0.5 counts as use of the gamepad while a resting stick's 0.1 does
  // not. The axis is written either way.
  if (std::fabs(value) >= kGamepadNoticed && IsGamepad(name)) lastDevice_ = InputDevice::Gamepad;
  auto it = axes_.find(name);
  if (it == axes_.end())
    axes_.emplace(std::string(name), value);
  else
    it->second = value;
}

bool InputSystem::ButtonHeld(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.state.held;
}

bool InputSystem::ButtonDown(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.state.down;
}

bool InputSystem::ButtonUp(std::string_view name) const {
  auto it = buttons_.find(name);
  return it != buttons_.end() && it->second.state.up;
}

void InputSystem::PressButton(std::string_view name) {
  auto it = buttons_.find(name);
  if (it == buttons_.end()) it = buttons_.emplace(std::string(name), VirtualButton{}).first;
  VirtualButton& b = it->second;
  // Comes before the held check, so even a repeated press marks the gamepad as the last device.
  if (IsGamepad(name)) lastDevice_ = InputDevice::Gamepad;
  // A press of a held button must not raise a second down edge.
  if (b.state.held) return;
  b.state.held = true;
  b.downPending = true;
}

void InputSystem::ReleaseButton(std::string_view name) {
  auto it = buttons_.find(name);
  // An unknown name is left out of the map rather than added. SceneChanging relies on this, as it
  // calls here while looping over buttons_.
  if (it == buttons_.end() || !it->second.state.held) return;
  it->second.state.held = false;
  // downPending is left alone, so a press and release within one frame both show in the next: down
  // and up true, held false.
  it->second.upPending = true;
}

void InputSystem::FeedKey(KeyCode key, bool down) {
  Event e{Event::Kind::Key};
  e.key = key;
  e.down = down;
  pending_.push_back(std::move(e));
}

void InputSystem::FeedMouseMove(Vector2 position) {
  Event e{Event::Kind::MouseMove};
  // Event has a single vector member, so 2D values travel as a Vector3 and BeginFrame converts
  // them back.
  e.value = Vector3::FromVector2(position);
  pending_.push_back(std::move(e));
}

void InputSystem::FeedMouseButton(int button, bool down) {
  Event e{Event::Kind::MouseButton};
  e.index = button;
  e.down = down;
  pending_.push_back(std::move(e));
}

void InputSystem::FeedScroll(Vector2 delta) {
  Event e{Event::Kind::Scroll};
  e.value = Vector3::FromVector2(delta);
  pending_.push_back(std::move(e));
}

void InputSystem::FeedTouch(int fingerId, TouchPhase phase, Vector2 position) {
  Event e{Event::Kind::Touch};
  e.index = fingerId;
  e.phase = phase;
  e.value = Vector3::FromVector2(position);
  pending_.push_back(std::move(e));
}

void InputSystem::FeedAcceleration(Vector3 g) {
  Event e{Event::Kind::Acceleration};
  e.value = g;
  pending_.push_back(std::move(e));
}

void InputSystem::FeedText(std::string_view utf8) {
  Event e{Event::Kind::Text};
  // Copied, because the caller's text may be gone by the time BeginFrame reads it.
  e.text = std::string(utf8);
  pending_.push_back(std::move(e));
}

Touch InputSystem::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) return Touch{};
  return touches_[static_cast<size_t>(index)].touch;
}

// Up edges, mouse and touches are untouched. With held cleared, a later release finds nothing down
// and raises no up edge.
void InputSystem::DropPresses() {
  for (Edge& key : keys_) key.down = key.held = false;
  for (auto& [name, button] : buttons_) button.state.down = button.state.held = false;
}

const InputSystem::Edge& InputSystem::Slot(KeyCode key) const {
  static const Edge none;
  const auto i = static_cast<size_t>(key);
  return i < keys_.size() ? keys_[i] : none;
}

// Edges add up within a frame: down then up on a free key leaves down and up true and held false,
// so a quick tap is still seen.
void InputSystem::Apply(Edge& edge, bool down) {
  if (down == edge.held) return;  // key repeat, or a release of a key that was not down
  edge.held = down;
  (down ? edge.down : edge.up) = true;
}

void InputSystem::AdvanceTouches() {
  // Must run before the loop below, which can set a deferred end; that touch then stays readable
  // for this frame and goes in the next.
  std::erase_if(touches_, [](const TouchSlot& s) {
    return s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled;
  });
  for (TouchSlot& s : touches_) {
    s.beganThisFrame = false;
    s.touch.deltaPosition = Vector2::zero();
    // A finger that lands at (10, 10) and lifts at (14, 10) in frame 5 reads Began at (10, 10)
    // there, Ended at (14, 10) with delta (4, 0) in frame 6, and is gone in frame 7.
    if (s.endDeferred) {
      s.endDeferred = false;
      s.touch.phase = s.deferredPhase;
      s.touch.deltaPosition = s.deferredPosition - s.touch.position;
      s.touch.position = s.deferredPosition;
    } else {
      s.touch.phase = TouchPhase::Stationary;
    }
  }
}

void InputSystem::ApplyTouch(int fingerId, TouchPhase phase, Vector2 position) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [&](const TouchSlot& s) { return s.touch.fingerId == fingerId; });
  if (phase == TouchPhase::Began) {
    TouchSlot slot;
    slot.touch = Touch{fingerId, position, Vector2::zero(), TouchPhase::Began};
    slot.beganThisFrame = true;
    // Overwriting in place keeps one slot per finger id and leaves the other touches' indices as
    // they were.
    if (it != touches_.end())
      *it = slot;  // the previous contact of this finger was lost
    else
      touches_.push_back(slot);
    return;
  }
  // Events for a finger that never began are dropped, as is whatever follows a deferred end.
  if (it == touches_.end() || it->endDeferred) return;
  TouchSlot& s = *it;
  if (s.touch.phase == TouchPhase::Ended || s.touch.phase == TouchPhase::Canceled) return;
  switch (phase) {
    case TouchPhase::Moved:
      // Sums the moves of one frame: 10 to 13 to 15 gives a delta of 5, not 2.
      s.touch.deltaPosition += position - s.touch.position;
      s.touch.position = position;
      // A move in the landing frame updates position and delta but must not hide Began.
      if (!s.beganThisFrame) s.touch.phase = TouchPhase::Moved;
      break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
      if (s.beganThisFrame) {
        // A tap shorter than a frame: show the press now and the release next frame, so that
        // readers of this frame see the finger go down.
        s.endDeferred = true;
        s.deferredPhase = phase;
        s.deferredPosition = position;
      } else {
        s.touch.deltaPosition += position - s.touch.position;
        s.touch.position = position;
        s.touch.phase = phase;
      }
      break;
    default:
      break;
  }
}

void InputSystem::BeginFrame() {
  for (Edge& k : keys_) k.down = k.up = false;
  for (Edge& m : mouse_) m.down = m.up = false;
  // Only the edges change here; held was already set when the button was pressed or released.
  for (auto& [name, b] : buttons_) {
    b.state.down = b.downPending;
    b.state.up = b.upPending;
    b.downPending = b.upPending = false;
  }
  scroll_ = Vector2::zero();
  text_.clear();
  AdvanceTouches();

  std::vector<Event> events;
  // Empties the queue before the replay, so each event is applied once.
  events.swap(pending_);
  for (const Event& e : events) {
    switch (e.kind) {
      case Event::Kind::Key:
        if (e.key != KeyCode::None && static_cast<size_t>(e.key) < keys_.size())
          Apply(keys_[static_cast<size_t>(e.key)], e.down);
        // Set on a press only, so letting go of a key does not take over from a device used since.
        if (e.down) lastDevice_ = InputDevice::Keyboard;
        break;
      case Event::Kind::MouseMove:
        mousePosition_ = e.value.ToVector2();
        mouseSeen_ = true;
        // Movement alone leaves lastDevice_ as it is; a click or the wheel changes it.
        break;
      case Event::Kind::MouseButton:
        if (ValidMouse(e.index)) Apply(mouse_[e.index], e.down);
        mouseSeen_ = true;
        if (e.down) lastDevice_ = InputDevice::Mouse;
        break;
      case Event::Kind::Scroll:
        // Notches within a frame add up, whereas tilt below keeps the last value fed and holds it
        // across frames.
        scroll_ += e.value.ToVector2();
        lastDevice_ = InputDevice::Mouse;
        break;
      case Event::Kind::Touch:
        ApplyTouch(e.index, e.phase, e.value.ToVector2());
        if (e.phase == TouchPhase::Began) lastDevice_ = InputDevice::Touch;
        break;
      case Event::Kind::Acceleration:
        acceleration_ = e.value;
        break;
      case Event::Kind::Text:
        text_ += e.text;
        break;
    }
  }
}

// Entries stay in both maps, so ForEachAxis still visits the zeroed axes. A button held until now
// shows its up edge in the next BeginFrame.
void InputSystem::SceneChanging() {
  for (auto& [name, value] : axes_) value = 0.0f;
  for (auto& [name, b] : buttons_) ReleaseButton(name);
}

}  // namespace platform
