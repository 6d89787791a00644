#include "platform/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform {

namespace {

constexpr float kStickThreshold = 0.5f;

// Live navigators, the one enabled last at the back. Weak references: one destroyed without
// being disabled (its engine torn down) reads as null and is dropped.
std::vector<Ref<FocusNavigator>>& Live() {
  static std::vector<Ref<FocusNavigator>> live;
  std::erase_if(live, [](const Ref<FocusNavigator>& n) { return !n; });
  return live;
}

Vector2 Centre(const GameObject& object) {
  const Rect r = RectTransform::GeometryOf(object).ScreenRect();
  return {r.x + r.width / 2, r.y + r.height / 2};
}

bool IsUnder(const GameObject* object, const GameObject& ancestor) {
  for (const Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    if (&t->gameObject() == &ancestor) return true;
  }
  return false;
}

}  // namespace

REGISTER_COMPONENT(FocusNavigator) {
  t.Field("firstSelected", &FocusNavigator::firstSelected)
      .Field("highlight", &FocusNavigator::highlight)
      .Field("sliderStep", &FocusNavigator::sliderStep)
      .Field("repeatDelay", &FocusNavigator::repeatDelay)
      .Field("repeatRate", &FocusNavigator::repeatRate);
}

FocusNavigator* FocusNavigator::Active() {
  auto& live = Live();
  return live.empty() ? nullptr : live.back().get();
}

void FocusNavigator::OnEnable() {
  auto& live = Live();
  std::erase_if(live, [this](const Ref<FocusNavigator>& n) { return n.get() == this; });
  live.push_back(this);
}

void FocusNavigator::OnDisable() {
  std::erase_if(Live(), [this](const Ref<FocusNavigator>& n) { return n.get() == this; });
  if (highlight) highlight->gameObject().SetActive(false);
  shown_ = false;
}

bool FocusNavigator::Reachable(Selectable& widget) const {
  if (!widget.isActiveAndEnabled() || !widget.IsInteractable()) return false;
  // What a finger at the widget's centre would meet must be the widget or a part of it.
  const EventSystem* events = EventSystem::Find();
  if (!events) return true;
  GameObject* hit = events->Raycast(Centre(widget.gameObject()));
  return hit && IsUnder(hit, widget.gameObject()) &&
         // the nearest selectable above the hit is this one, not a widget inside it
         [&] {
           for (const Transform* t = &hit->transform(); t; t = t->parent()) {
             if (t->gameObject().GetComponent<Selectable>()) return &t->gameObject() == &widget.gameObject();
           }
           return false;
         }();
}

std::vector<Selectable*> FocusNavigator::Candidates() const {
  std::vector<Selectable*> out;
  for (Selectable* widget : gameObject().GetComponentsInChildren<Selectable>()) {
    if (Reachable(*widget)) out.push_back(widget);
  }
  // Reading order: rows from the top (within a few pixels), then left to right.
  std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
    const Vector2 ca = Centre(a->gameObject()), cb = Centre(b->gameObject());
    if (std::fabs(ca.y - cb.y) > 8) return ca.y > cb.y;
    return ca.x < cb.x;
  });
  return out;
}

Selectable* FocusNavigator::FirstCandidate() const {
  const std::vector<Selectable*> candidates = Candidates();
  for (const Ref<GameObject>& preferred : firstSelected) {
    for (Selectable* widget : candidates) {
      if (preferred && &widget->gameObject() == preferred.get()) return widget;
    }
  }
  return candidates.empty() ? nullptr : candidates.front();
}

void FocusNavigator::Focus(Selectable* widget) {
  focused_ = widget;
  shown_ = widget != nullptr;
  PlaceHighlight();
}

void FocusNavigator::Move(Direction direction) {
  Selectable* current = focused_.get();
  if (!current || !Reachable(*current)) {
    Focus(FirstCandidate());
    return;
  }
  shown_ = true;
  if (auto* slider = dynamic_cast<Slider*>(current); slider && (direction == Direction::Left || direction == Direction::Right)) {
    const float step = (slider->maxValue - slider->minValue) * sliderStep;
    slider->SetValue(slider->value() + (direction == Direction::Right ? step : -step));
    return;
  }
  const Vector2 from = Centre(current->gameObject());
  const Vector2 axis = direction == Direction::Up     ? Vector2{0, 1}
                       : direction == Direction::Down ? Vector2{0, -1}
                       : direction == Direction::Left ? Vector2{-1, 0}
                                                      : Vector2{1, 0};
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* widget : Candidates()) {
    if (widget == current) continue;
    const Vector2 d = Centre(widget->gameObject()) - from;
    const float along = d.x * axis.x + d.y * axis.y;
    if (along <= 1) continue;
    const float across = std::fabs(d.x * axis.y - d.y * axis.x);
    // Straight ahead beats a little nearer but far to the side.
    const float score = along + 2.5f * across;
    if (!best || score < bestScore) {
      best = widget;
      bestScore = score;
    }
  }
  if (best) Focus(best);
}

void FocusNavigator::Submit() {
  Selectable* current = focused_.get();
  if (!current || !Reachable(*current)) {
    Focus(FirstCandidate());
    return;
  }
  shown_ = true;
  if (auto* field = dynamic_cast<InputField*>(current)) {
    field->ActivateInputField();
    return;
  }
  if (auto* toggle = dynamic_cast<Toggle*>(current)) {
    toggle->SetIsOn(!toggle->isOn());
    return;
  }
  if (EventSystem* events = EventSystem::Current()) {
    events->PressObject(current->gameObject(), PointerEventData::kScripted);
    events->ReleaseObject(PointerEventData::kScripted, /*click=*/true);
  } else if (auto* button = dynamic_cast<Button*>(current)) {
    button->Press();
  }
}

namespace {

struct DirectionInputs {
  KeyCode key;
  const char* pad;    // the d-pad's virtual button
  const char* stick;  // the left stick's axis
  float sign;
};
constexpr DirectionInputs kInputs[] = {{KeyCode::Up, "Gamepad DPadUp", "Gamepad LY", 1},
                                       {KeyCode::Down, "Gamepad DPadDown", "Gamepad LY", -1},
                                       {KeyCode::Left, "Gamepad DPadLeft", "Gamepad LX", -1},
                                       {KeyCode::Right, "Gamepad DPadRight", "Gamepad LX", 1}};

}  // namespace

bool FocusNavigator::Held(Direction direction) const {
  const DirectionInputs& in = kInputs[static_cast<int>(direction)];
  return Input::GetKey(in.key) || Input::GetButton(in.pad) || Input::GetAxis(in.stick) * in.sign > kStickThreshold;
}

bool FocusNavigator::PressedNow(Direction direction) const {
  const DirectionInputs& in = kInputs[static_cast<int>(direction)];
  return Input::GetKeyDown(in.key) || Input::GetButtonDown(in.pad);
}

void FocusNavigator::Update() {
  if (Active() != this) return;
  const EventSystem* events = EventSystem::Find();
  if (events && events->wantsTextInput()) return;  // the field has the keys
  if (Input::GetMouseButtonDown(0) || Input::touchCount() > 0) shown_ = false;

  // A press moves at once; a direction held (a key, the d-pad, the stick pushed past half way)
  // repeats, counted in real time so that menus at time scale 0 (pause) repeat too.
  int pressed = -1, held = -1;
  for (int d = 3; d >= 0; --d) {
    if (PressedNow(static_cast<Direction>(d))) pressed = d;
    if (Held(static_cast<Direction>(d))) held = d;
  }
  if (pressed >= 0 || (held >= 0 && held != heldDirection_)) {
    heldDirection_ = pressed >= 0 ? pressed : held;
    heldFor_ = 0;
    nextRepeat_ = repeatDelay;
    Move(static_cast<Direction>(heldDirection_));
  } else if (held < 0) {
    heldDirection_ = -1;
  } else {
    heldFor_ += Time::unscaledDeltaTime();
    if (heldFor_ >= nextRepeat_) {
      nextRepeat_ += repeatRate;
      Move(static_cast<Direction>(held));
    }
  }
  if (Input::GetKeyDown(KeyCode::Return) || Input::GetButtonDown("Gamepad A")) Submit();
  // B is the back key of the screen: the same as Escape, for one frame.
  if (Input::GetButtonDown("Gamepad B")) Input::FeedKey(KeyCode::Escape, true);
  if (Input::GetButtonUp("Gamepad B")) Input::FeedKey(KeyCode::Escape, false);
}

void FocusNavigator::LateUpdate() {
  if (Active() != this) return;
  // The focused widget may have gone with its panel (a button opened the next screen): while keys
  // are in use the focus goes on to the new screen's first widget.
  if (focused_ && !Reachable(*focused_)) {
    focused_ = nullptr;
    if (shown_) focused_ = FirstCandidate();
    shown_ = focused_ != nullptr;
  }
  PlaceHighlight();
}

void FocusNavigator::PlaceHighlight() {
  if (!highlight) return;
  GameObject& frame = highlight->gameObject();
  Selectable* current = focused_.get();
  if (!shown_ || !current) {
    frame.SetActive(false);
    return;
  }
  const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
  const Rect r = RectTransform::GeometryOf(current->gameObject()).ScreenRect();
  highlight->anchorMin = {r.x / w, r.y / h};
  highlight->anchorMax = {(r.x + r.width) / w, (r.y + r.height) / h};
  highlight->pivot = {0.5f, 0.5f};
  highlight->anchoredPosition = {0, 0};
  highlight->sizeDelta = {12, 12};
  frame.SetActive(true);
}

}  // namespace platform
