/*
 * Reacts to the player entering the trigger: the scene actions run first, then praise if the
 * level's row asks for it, then coins if the row sets a payout. controlTrigger closes the trigger
 * after the actions and ResetTrigger opens it 1 s later. Which levels praise or pay is decided by
 * the level table.
 */
#include "missions/TriggerEventResponder.h"

#include "missions/CoinsCollection.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/store/SaveStore.h"
#include "play/AllCraftCollisionControls.h"
#include "progress/LevelTable.h"
#include "progress/StoreKeys.h"
#include "progress/PlayerTexts.h"

namespace missions {

REGISTER_COMPONENT(TriggerEventResponder) {
  using T = TriggerEventResponder;
  t.Field("events", &T::events)
      .Field("_instruction_Text", &T::_instruction_Text)
      .Field("panelInstructions", &T::panelInstructions)
      .Field("controlTrigger", &T::controlTrigger)
      .Field("levelNoOpen", &T::levelNoOpen)
      .Method("TextInstructions", &T::TextInstructions)
      .Method("TextInstructionsRemove", &T::TextInstructionsRemove)
      .Method("ResetTrigger", &T::ResetTrigger);
}

void TriggerEventResponder::Start() {
  controlTrigger = false;
  levelNoOpen = platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen);
}

void TriggerEventResponder::OnTriggerEnter(platform::Collider& other) {
  // A craft entering again within the second, or with a second collider, is ignored as a whole: no
  // actions, praise or coins.
  if (!other.gameObject().CompareTag("Player") || controlTrigger) return;
  platform::InvokeAll(events);
  const progress::LevelRow* row = progress::LevelTable::Row(platform::SaveStore::Get().GetInt(progress::keys::LevelNoOpen));
  // The ring counter is read after the actions have run, so a change they make to it counts here.
  if (row && row->praiseAfterRings && play::AllCraftCollisionControls::_circleCounter <= 0) {
    if (_instruction_Text) _instruction_Text->text = progress::PlayerTexts::Get("message_genius_at_height").Pick(platform::SaveStore::Get().GetString(progress::keys::lang));
    Invoke(&TriggerEventResponder::TextInstructions, 0.1f);
    Invoke(&TriggerEventResponder::TextInstructionsRemove, 12.0f);
  }
  controlTrigger = true;
  Invoke(&TriggerEventResponder::ResetTrigger, 1.0f);
  // An upper bound of 0 means that the level pays nothing, whatever the lower bound holds.
  if (const progress::LevelRow* own = progress::LevelTable::Row(levelNoOpen); own && own->flyThroughCoinsTo > 0) {
    CoinsCollection::Pay(platform::Random::IntInclusive(own->flyThroughCoinsFrom, own->flyThroughCoinsTo));
  }
}

void TriggerEventResponder::TextInstructions() {
  if (panelInstructions) panelInstructions->SetActive(true);
}

void TriggerEventResponder::TextInstructionsRemove() {
  if (panelInstructions) panelInstructions->SetActive(false);
}

void TriggerEventResponder::ResetTrigger() { controlTrigger = false; }

}  // namespace missions
