#pragma once
// Lifetime of spawned items and effects. Only the shared balloon-loss flag lives here so far: the
// craft's contact rules consume it every frame; the component itself comes with the catching
// levels.
namespace missions {

class DestroySelf {
 public:
  // An item was lost on the ground; consumed (and cleared) by the craft's contact rules.
  static inline bool parachuteWasted = false;
};

}  // namespace missions
