#pragma once
// Draws every live canvas over the 3-D frame (an overlay pass of the render system). The
// geometry is built from the UI tree each frame in drawing order; consecutive triangles on the
// same texture go out in one draw call, and since glyphs, shapes and small sprites share the
// atlas, a screen of buttons and labels is a handful of calls. Textures go to the GPU when first
// used and again, row band by row band, when the atlas grows.
#include <memory>

#include "platform/render/OverlayPass.h"
#include "platform/ui/UiMesh.h"

namespace platform {

class RenderSystem;

class UiRenderer : public OverlayPass {
 public:
  // Registers with the render system for as long as it lives.
  explicit UiRenderer(RenderSystem& system);
  ~UiRenderer() override;
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // The frame's UI geometry (no GL needed).
  static void BuildMesh(UiMesh& mesh);

  void DrawOverlay(int widthPx, int heightPx) override;
  void ReleaseGpu() override;
  int lastDrawCalls() const { return drawCalls_; }

 private:
  struct Gpu;
  RenderSystem& system_;
  std::unique_ptr<Gpu> gpu_;
  UiMesh mesh_;
  int drawCalls_ = 0;
};

}  // namespace platform
