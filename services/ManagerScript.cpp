/*
 * Counts points and hands them to the game service on a restart. IncrementCounter and RestartGame
 * both change the shared Counter and then ask UIScript, if there is one, to redraw it; the service
 * reports the outcome later through ScoreSubmitted.
 */
#include "services/ManagerScript.h"

#include "platform/core/Log.h"
#include "services/LeaderboardNames.h"
#include "services/UIScript.h"

namespace services {

using platform::GameServices;

platform::Ref<ManagerScript> ManagerScript::Instance;

REGISTER_COMPONENT(ManagerScript) {
  t.Method("IncrementCounter", &ManagerScript::IncrementCounter).Method("RestartGame", &ManagerScript::RestartGame);
}

// Other classes reach the component through Instance, so their calls have no effect until Start
// has run.
void ManagerScript::Start() { Instance = this; }

void ManagerScript::IncrementCounter() {
  Counter += 1;
  if (UIScript* ui = UIScript::Instance) ui->UpdatePointText();
}

void ManagerScript::RestartGame() {
  platform::Ref<ManagerScript> self = this;
  GameServices::Current().ReportScore(LeaderboardId(LeaderboardNames::HighScore), Counter,
                                      [self](bool success, GameServices::Result error) {
                                        if (ManagerScript* manager = self) manager->ScoreSubmitted(success, error);
                                      });
  // Cleared without waiting for the outcome: a failed submission also starts the next run from 0.
  Counter = 0;
  if (UIScript* ui = UIScript::Instance) ui->UpdatePointText();
}

void ManagerScript::ScoreSubmitted(bool success, GameServices::Result error) {
  platform::Log::Info(std::string("Submit score result: ") + (success ? "True" : "False") + " message:" +
                      std::string(GameServices::ResultName(error)));
}

}  // namespace services
