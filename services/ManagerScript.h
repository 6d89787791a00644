#pragma once
// The points of the current run and their submission: each point adds one; restarting submits
// the points as the high score and starts again from 0. The points are class-wide, so they
// carry over scene loads.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/host/GameServices.h"
#include "state/ServicesState.h"

namespace services {

class ManagerScript : public platform::Component {
  COMPONENT(ManagerScript)
 public:
  static platform::Ref<ManagerScript> Instance;
  static inline int& Counter = state::ServicesState::ManagerScript::Counter;

  void Start() override;
  void IncrementCounter();
  void RestartGame();
  // The completion of the submission: one line in the log.
  void ScoreSubmitted(bool success, platform::GameServices::Result error);
};

}  // namespace services
