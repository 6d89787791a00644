/*
 * Slides a texture along by setting its offset anew in every Update.
 */
#include "flight/changeOffset.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"

namespace flight {

REGISTER_COMPONENT(changeOffset) {
  t.Field("scrollSpeed", &changeOffset::scrollSpeed).Field("rend", &changeOffset::rend);
}

void changeOffset::Start() {
  if (!rend) rend = GetComponent<platform::Renderer>();
}

void changeOffset::Update() {
  if (platform::Renderer* r = rend) {
    // Derived from the clock, not summed per frame, so the frame rate does not matter: speed 0.5
    // after 4 seconds gives -2.
    const float offset = -static_cast<float>(platform::Time::time()) * scrollSpeed;
    r->material().SetTextureOffset("_MainTex", {offset, 0});
  }
}

}  // namespace flight
