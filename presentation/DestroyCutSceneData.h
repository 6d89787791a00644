#pragma once
// Removes a piece of cut-scene data (a spent effect, a prop that only opens the scene) 4 s after
// it starts.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace presentation {

class DestroyCutSceneData : public platform::Component {
  COMPONENT(DestroyCutSceneData)
 public:
  static constexpr float kLifetime = 4;

  void Start() override;
  void DestroyIt();
};

}  // namespace presentation
