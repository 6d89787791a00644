#pragma once
// A prop that runs its scene-bound actions `ShowNext` when a missile (a collider tagged exactly
// "Missile") hits it, at most once a second, and pays a random bonus: 350-579 coins in level 4,
// 550-799 in the rescue levels 19-22.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/SceneAction.h"
#include "platform/physics/Collision.h"

namespace missions {

class CollisionEvenResponder : public platform::Component {
  COMPONENT(CollisionEvenResponder)
 public:
  std::vector<platform::SceneAction> ShowNext;
  bool _controlCollission = false;
  int levelNoOpen = 0;

  void Start() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void ResetCollision();
};

}  // namespace missions
