/*
 * Turns the propeller model by the flight model's throttle each frame and picks a blur state from
 * the same value. Awake gathers the renderers, and Update calls ShowBlurState only when the state
 * changes, so materials and renderers are not touched every frame.
 */
#include "flight/AeroplanePropellerAnimator.h"

#include <cmath>

#include "flight/AeroplaneController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace flight {

using platform::Mathf;

REGISTER_COMPONENT(AeroplanePropellerAnimator) {
  t.Field("m_PropellorModel", &AeroplanePropellerAnimator::m_PropellorModel)
      .Field("m_PropellorBlur", &AeroplanePropellerAnimator::m_PropellorBlur)
      .Field("m_PropellorBlurTextures", &AeroplanePropellerAnimator::m_PropellorBlurTextures)
      .Field("m_ThrottleBlurStart", &AeroplanePropellerAnimator::m_ThrottleBlurStart)
      .Field("m_ThrottleBlurEnd", &AeroplanePropellerAnimator::m_ThrottleBlurEnd)
      .Field("m_MaxRpm", &AeroplanePropellerAnimator::m_MaxRpm);
}

void AeroplanePropellerAnimator::Awake() {
  m_Plane = GetComponent<AeroplaneController>();
  if (!m_Plane) m_Plane = gameObject().GetComponentInParent<AeroplaneController>();
  platform::Transform* model = m_PropellorModel;
  platform::Transform* blur = m_PropellorBlur;
  if (blur) {
    m_PropellorBlurRenderer = blur->gameObject().GetComponent<platform::Renderer>();
    if (model) blur->SetParent(model, true);
  }
  if (model) {
    // The blur may now sit under the model, so its renderers are left out here; otherwise they
    // would be hidden together with the blades.
    for (platform::Renderer* r : model->gameObject().GetComponentsInChildren<platform::Renderer>(true))
      if (!blur || !r->transform().IsChildOf(*blur)) m_PropellorModelRenderers.push_back(r);
  }
}

void AeroplanePropellerAnimator::Update() {
  const AeroplaneController* plane = m_Plane;
  if (!plane) return;
  const float throttle = plane->Throttle();
  if (platform::Transform* model = m_PropellorModel)
    model->Rotate({0, m_MaxRpm * k_RpmToDps * throttle * platform::Time::deltaTime(), 0}, platform::Space::Self);

  int state = 0;
  if (throttle > m_ThrottleBlurStart) {
    // With a range of 0.25 to 0.5 and four textures, throttle 0.375 is halfway, and 0.5 * 3 rounds
    // down to state 1. State 0 means the model shows, so the first texture is not used and the
    // blur begins a third of the way along.
    const float along = Mathf::InverseLerp(m_ThrottleBlurStart, m_ThrottleBlurEnd, throttle);
    const int last = static_cast<int>(m_PropellorBlurTextures.size()) - 1;
    // Fewer than two textures leave nothing to blur with.
    state = last > 0 ? static_cast<int>(std::floor(along * static_cast<float>(last))) : 0;
  }
  // The state starts at -1, so the first frame with a flight model always sets the renderers.
  if (state != m_PropellorBlurState) ShowBlurState(state);
}

void AeroplanePropellerAnimator::ShowBlurState(int state) {
  m_PropellorBlurState = state;
  const bool blurred = state != 0;
  for (const auto& r : m_PropellorModelRenderers)
    if (platform::Renderer* renderer = r) renderer->SetEnabled(!blurred);
  platform::Renderer* blur = m_PropellorBlurRenderer;
  if (!blur) return;
  blur->SetEnabled(blurred);
  if (blurred) blur->material().mainTexture = m_PropellorBlurTextures[static_cast<size_t>(state)];
}

}  // namespace flight
