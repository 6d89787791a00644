#pragma once
// The buttons of the points and achievements: a point for the run, a restart that submits the
// points, a stepwise achievement unlock counted in "Unlock_Achievement", and the platform's
// achievement and leaderboard screens. The point counter is shown in pointsTxt.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Text;
}

namespace services {

class UIScript : public platform::Component {
  COMPONENT(UIScript)
 public:
  static platform::Ref<UIScript> Instance;

  platform::Ref<platform::Text> pointsTxt;

  void Start() override;
  void GetPoint();
  void Restart();
  // Adds one to "Unlock_Achievement", then submits by the new count: 0 BeginnerRider,
  // 1 StuntRider, 2 and more CrazyRider, a negative count nothing.
  void Unlock();
  void ShowAchievements();
  void ShowLeaderboard();
  void UpdatePointText();
};

}  // namespace services
