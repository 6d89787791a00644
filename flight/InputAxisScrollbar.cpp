/*
 * Links the throttle bar to the input axis, the craft's rigid body, the propeller animation and
 * the shared throttle flags. Start resets the flags, finds the player and subscribes HandleInput
 * to the bar, which then does the work on each change of value. Update only watches for the end of
 * the level. The flags live in state::FlightState, and other components such as
 * PropellerTweenSwitch poll them.
 */
#include "flight/InputAxisScrollbar.h"

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Scrollbar.h"

namespace flight {


REGISTER_COMPONENT(InputAxisScrollbar) {
  t.Field("fastShowWindOff", &InputAxisScrollbar::fastShowWindOff)
      .Field("scrolBar", &InputAxisScrollbar::scrolBar)
      .Field("axis", &InputAxisScrollbar::axis)
      .Field("propeller1", &InputAxisScrollbar::propeller1)
      .Field("propeller3", &InputAxisScrollbar::propeller3)
      .Field("propeller4", &InputAxisScrollbar::propeller4)
      .Field("propeller5a", &InputAxisScrollbar::propeller5a)
      .Field("propeller5b", &InputAxisScrollbar::propeller5b)
      .Field("propeller8a", &InputAxisScrollbar::propeller8a)
      .Field("propeller8b", &InputAxisScrollbar::propeller8b)
      .Method("HandleInput", &InputAxisScrollbar::HandleInput);
}

namespace {
platform::Animator* AnimatorOf(const platform::Ref<platform::GameObject>& g) {
  return g ? g->GetComponent<platform::Animator>() : nullptr;
}
}  // namespace

void InputAxisScrollbar::Start() {
  // These flags are static and survive from level to level; a leftover gameFinishUpdate would make
  // Update freeze the craft on its first frame.
  gameFinishUpdate = false;
  ignoreInputAxisBarControl = false;
  controlUpdate = false;

  player = platform::GameObject::FindWithTag("Player");
  rigidBody = player ? player->GetComponent<platform::Rigidbody>() : nullptr;
  infoAboutTrottleValueForallLevel = false;

  scrolBar = GetComponent<platform::Scrollbar>();
  if (platform::Scrollbar* bar = scrolBar) {
    // The listener holds a Ref and tests it on each call instead of relying on a raw this pointer.
    platform::Ref<InputAxisScrollbar> self = this;
    bar->AddListener([self](float value) {
      if (InputAxisScrollbar* throttle = self) throttle->HandleInput(value);
    });
    bar->SetValue(0);
  }
  animStartPause = true;

  anim1 = AnimatorOf(propeller1);
  anim3 = AnimatorOf(propeller3);
  anim4 = AnimatorOf(propeller4);
  anim5a = AnimatorOf(propeller5a);
  anim5b = AnimatorOf(propeller5b);
  anim8a = AnimatorOf(propeller8a);
  anim8b = AnimatorOf(propeller8b);

  // Freezes explicitly, so the craft is held from the start even when there is no bar: BarValue
  // then returns 0.
  if (BarValue() <= 0 && !ignoreInputAxisBarControl && rigidBody) Freeze();
}

float InputAxisScrollbar::BarValue() const {
  const platform::Scrollbar* bar = scrolBar;
  return bar ? bar->value() : 0.0f;
}

void InputAxisScrollbar::Freeze() {
  if (platform::Rigidbody* body = rigidBody) body->SetConstraints(platform::RigidbodyConstraints::FreezeAll);
}

void InputAxisScrollbar::HandleInput(float value) {
  // Maps the bar's 0..1 to -0.3..1.7: a value of 0.65 gives 1.0.
  platform::Input::SetAxis(axis, 2 * value - 0.3f);
  if (value <= 0) {
    if (fastShowWindOff) fastShowWindOff->SetActive(false);
    infoAboutTrottleValueForallLevel = false;
    animStartPause = true;
    // Cutting the throttle parks the craft on or near the ground; in the air nothing is frozen.
    if (player && player->transform().position().y < kParkHeight && rigidBody) Freeze();
    SetPropellerBool(false);
  } else {
    if (fastShowWindOff) fastShowWindOff->SetActive(true);
    infoAboutTrottleValueForallLevel = true;
    // Set at the first raise and not cleared when the bar returns to zero, unlike the flag above
    // it; in this class only Start resets it.
    ignoreInputAxisBarControl = true;
    animStartPause = false;
    // Lifts all constraints, including any the body had before it was frozen.
    if (platform::Rigidbody* body = rigidBody) body->SetConstraints(platform::RigidbodyConstraints::None);
    SetPropellerBool(true);
  }
}

// Sets the bool on the first animator found in list order and stops there. The order therefore
// decides which one is driven when several are present, and each parameter name must stay paired
// with its animator.
void InputAxisScrollbar::SetPropellerBool(bool on) {
  struct Choice {
    platform::Animator* animator;
    const char* parameter;
  };
  const Choice order[] = {{anim1, "PropsFirst"},   {anim3, "PropsThird"},   {anim4, "PropsFourth"},
                          {anim5a, "PropsFourth"}, {anim5b, "PropsFourth"}, {anim8a, "PropsFourth"},
                          {anim8b, "PropsFourth"}};
  for (const Choice& c : order) {
    if (!c.animator) continue;
    c.animator->SetBool(c.parameter, on);
    return;
  }
}

void InputAxisScrollbar::Update() {
  // The end-of-level freeze, once.
  if (BarValue() >= 0 && gameFinishUpdate && !controlUpdate) {
    if (fastShowWindOff) fastShowWindOff->SetActive(false);
    Freeze();
    // Latches the freeze so that it is applied once and not on every later frame; Start rearms it.
    controlUpdate = true;
  }
}

}  // namespace flight
