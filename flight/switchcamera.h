#pragma once
// Desktop key "c" toggles between the main and the third-person camera.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {
class Camera;
}

namespace flight {

class switchcamera : public platform::Component {
  COMPONENT(switchcamera)
 public:
  platform::Ref<platform::Camera> cameraMain;
  platform::Ref<platform::Camera> camera3rd;

  void Start() override;
  void Update() override;
};

}  // namespace flight
