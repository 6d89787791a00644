#pragma once
// Ends a cut-scene by itself after a set length, for cut-scenes whose actors do not end them by a
// contact: raises the flag the level intro waits for.
//
// Scene: on the cut-scene object (or a child), which the intro activates. `firstPart` marks the
// first part of a two-part intro.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace presentation {

class CutSceneTimeout : public platform::Component {
  COMPONENT(CutSceneTimeout)
 public:
  float length = 4;       // seconds from the start of the cut-scene
  bool firstPart = false;

  void Start() override;
  void End();
};

}  // namespace presentation
