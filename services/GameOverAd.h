#pragma once
// On a level-end panel: as the panel first comes up, raises the "adss_clear" placement.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace services {

class GameOverAd : public platform::Component {
  COMPONENT(GameOverAd)
 public:
  void Start() override;
};

}  // namespace services
