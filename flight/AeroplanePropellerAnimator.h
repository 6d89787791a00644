#pragma once
// Spins a propeller with the throttle and swaps it for a blur disc once it turns fast: above
// m_ThrottleBlurStart the model is hidden and the blur shows one of its textures, the later
// ones as the throttle nears m_ThrottleBlurEnd. Sits on the craft (or one of its models); the
// flight model is the nearest one on its object or above it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/render/Texture.h"

namespace platform {
class Renderer;
}

namespace flight {

class AeroplaneController;

class AeroplanePropellerAnimator : public platform::Component {
  COMPONENT(AeroplanePropellerAnimator)
 public:
  static constexpr float k_RpmToDps = 60;  // degrees per second per rpm

  platform::Ref<platform::Transform> m_PropellorModel;  // spun about its local y axis
  platform::Ref<platform::Transform> m_PropellorBlur;   // made a child of the model
  std::vector<platform::TextureHandle> m_PropellorBlurTextures;
  float m_ThrottleBlurStart = 0.25f;
  float m_ThrottleBlurEnd = 0.5f;
  float m_MaxRpm = 2000;

  int m_PropellorBlurState = -1;  // 0: the model shows; above: the blur with that texture
  platform::Ref<AeroplaneController> m_Plane;

  void Awake() override;
  void Update() override;

 private:
  void ShowBlurState(int state);

  // Every renderer of the model outside the blur (a model may be several blades).
  std::vector<platform::Ref<platform::Renderer>> m_PropellorModelRenderers;
  platform::Ref<platform::Renderer> m_PropellorBlurRenderer;
};

}  // namespace flight
