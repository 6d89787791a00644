#pragma once
// A soft dark disc on the ground under a craft, so that its height over the ground reads at a
// glance. Each frame after the craft has moved it casts a ray straight down from the target, lays
// its own object flat on what the ray hits (the target's own colliders and triggers left out),
// grows and fades with the height, and hides its renderers when nothing is below within reach.
//
// Scene: on its own object (not under the craft, which would turn it with the craft), holding
// the disc's MeshRenderer (a transparent dark material) on itself or its children.
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Transform.h"

namespace presentation {

class BlobShadow : public platform::Component {
  COMPONENT(BlobShadow)
 public:
  platform::Ref<platform::Transform> target;
  float size = 12;          // diameter on the ground right under the target (local scale x and z)
  float maxHeight = 150;    // above this the shadow is gone
  float opacity = 0.45f;    // alpha of the disc when the target touches the ground
  float lift = 0.15f;       // above the ground, so the disc is not hidden in it

  void Start() override;
  void LateUpdate() override;

  // The disc's alpha and scale factor at a height above the ground (0 and 0 beyond maxHeight).
  float OpacityAt(float height) const;
  float ScaleAt(float height) const;

 private:
  void Show(bool shown);
  bool shown_ = true;
};

}  // namespace presentation
