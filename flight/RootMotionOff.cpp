/*
 * Turns the animator's root motion off while it is in one of the listed states and on again when
 * it leaves. Awake subscribes to state changes and OnDestroy unsubscribes.
 */
#include "flight/RootMotionOff.h"

#include <algorithm>

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"

namespace flight {

REGISTER_COMPONENT(RootMotionOff) {
  t.Field("animator", &RootMotionOff::animator).Field("states", &RootMotionOff::states);
}

// Names must match exactly, including case.
bool RootMotionOff::Carries(const std::string& state) const {
  return std::find(states.begin(), states.end(), state) != states.end();
}

// Hooked up on wake, before the animator enters its first state when it starts.
void RootMotionOff::Awake() {
  if (!animator) animator = GetComponent<platform::Animator>();
  platform::Animator* a = animator;
  if (!a) return;
  platform::Ref<RootMotionOff> self = this;
  listener_ = a->AddStateListener([self](platform::Animator& anim, const platform::AnimatorState& state, bool entered) {
    const RootMotionOff* behaviour = self;
    if (!behaviour || !behaviour->Carries(state.name)) return;
    // Leaving a listed state sets root motion to true whatever it was before; states not listed
    // leave it alone.
    anim.applyRootMotion = !entered;
  });
  // Covers an animator that is already in a listed state, whose entry the listener did not see.
  if (const platform::AnimatorState* now = a->currentState(); now && Carries(now->name)) a->applyRootMotion = false;
}

void RootMotionOff::OnDestroy() {
  if (platform::Animator* a = animator; a && listener_) a->RemoveStateListener(listener_);
}

}  // namespace flight
