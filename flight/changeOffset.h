#pragma once
// Scrolls its renderer's main texture sideways at scrollSpeed texture widths per second.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Renderer;
}

namespace flight {

class changeOffset : public platform::Component {
  COMPONENT(changeOffset)
 public:
  float scrollSpeed = 0.5f;
  platform::Ref<platform::Renderer> rend;

  void Start() override;
  void Update() override;
};

}  // namespace flight
