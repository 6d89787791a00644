#include "flight/BalancingCraft.h"

#include "platform/core/GameObject.h"
#include "play/AllCraftCollisionControls.h"

namespace flight {

REGISTER_COMPONENT(BalancingCraft) {}

void BalancingCraft::Start() { player = platform::GameObject::FindWithTag("Player"); }

void BalancingCraft::Update() {
  const platform::GameObject* craft = player;
  if (!craft) return;
  distance = (craft->transform().position() - transform().position()).magnitude();
  if (distance < kTetherLength) return;
  play::AllCraftCollisionControls::infoCrashOfCraft = true;
  if (!play::AllCraftCollisionControls::levelFinished) play::AllCraftCollisionControls::levelFailed = true;
}

}  // namespace flight
