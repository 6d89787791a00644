/*
 * Clears both wing bools of this object's Animator every frame while craft 0 or 2 is the active
 * one.
 */
#include "flight/AeroplanePropellerAnimation.h"

#include "platform/core/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/store/SaveStore.h"
#include "state/LevelState.h"
#include "progress/StoreKeys.h"

namespace flight {

REGISTER_COMPONENT(AeroplanePropellerAnimation) {}

void AeroplanePropellerAnimation::OnEnable() { animswingscraft1 = GetComponent<platform::Animator>(); }

void AeroplanePropellerAnimation::Update() {
  changeInUpDown = platform::SaveStore::Get().GetInt(progress::keys::wingsMovment);
  const int craft = state::LevelState::_CheckedCraftInSceneActive;
  platform::Animator* anim = animswingscraft1;
  // For other crafts the bools are left as they are, so whatever set them last still holds.
  if (!anim || (craft != 0 && craft != 2)) return;
  anim->SetBool("wingsdowncraft1", false);
  anim->SetBool("wingsupcraft1", false);
}

}  // namespace flight
