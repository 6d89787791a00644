#pragma once
// Coins paid during play: for every ring or stunt target flown through (by level range and by the
// craft flown) and a completion bonus once the level's goal holds. Each payment goes straight
// into the stored balance. The reward texts shown at targets are display only.
//
// Scene: on the player craft, next to AllCraftCollisionControls (in any order).
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/physics/Collider.h"
#include "play/AfterContactRules.h"

namespace missions {

class CoinsCollection : public platform::Component, public play::AfterContactRules {
  COMPONENT(CoinsCollection)
 public:
  int levelNoOpen = 0;
  int craftNo = 0;                          // "PlaneInUse"
  bool controlUpdateOneFrame = false;       // ring reward cooling down
  bool controlUpdateFrameLevelEnd = false;  // completion bonus cooling down

  void Start() override;
  // Pays for a contact. Next to the craft's contact rules it waits for them to apply the contact
  // first (OnContactRulesApplied), so the completion bonus sees the counters as they now stand.
  void OnTriggerEnter(platform::Collider& other) override;
  void OnContactRulesApplied(platform::Collider& other) override;
  void RegullarFramesUpdate();

  // Coins for one ring or stunt target; 0 where the level pays none.
  static int RingReward(int level, int craft);
  // The level's completion bonus when its goal holds at a contact with an object of this tag.
  static int CompletionBonus(int level, const platform::GameObject& contacted);

  static void Pay(int coins);

 private:
  void Collect(const platform::GameObject& contacted);
};

}  // namespace missions
