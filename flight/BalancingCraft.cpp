/*
 * Fails the level when the object tagged "Player" gets kTetherLength or more away from this one.
 */
#include "flight/BalancingCraft.h"

#include "platform/core/GameObject.h"
#include "state/LevelState.h"

namespace flight {

REGISTER_COMPONENT(BalancingCraft) {}

void BalancingCraft::Start() { player = platform::GameObject::FindWithTag("Player"); }

void BalancingCraft::Update() {
  const platform::GameObject* craft = player;
  if (!craft) return;
  distance = (craft->transform().position() - transform().position()).magnitude();
  if (distance < kTetherLength) return;
  state::LevelState::infoCrashOfCraft = true;
  // A finished level stays finished, though the crash flag above is raised either way.
  if (!state::LevelState::levelFinished) state::LevelState::levelFailed = true;
}

}  // namespace flight
