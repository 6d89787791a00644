#pragma once
// A component of the player craft that acts on a trigger contact only after the craft's contact
// rules (AllCraftCollisionControls) have applied it, whatever the order of the components on the
// object: the rules call it at the end of their own contact handling. The in-play payments need
// this, because a completion bonus depends on the counters the rules have just stepped.
#include "platform/physics/Collider.h"

namespace play {

class AfterContactRules {
 public:
  virtual void OnContactRulesApplied(platform::Collider& other) = 0;

 protected:
  ~AfterContactRules() = default;
};

}  // namespace play
