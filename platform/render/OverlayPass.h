#pragma once
// A screen-space pass drawn after every camera of the frame (the UI). The render system calls
// DrawOverlay with the GL context current, the full window as viewport, depth test off and
// premultiplied-free alpha blending (src alpha, one minus src alpha) on.

namespace platform {

class OverlayPass {
 public:
  virtual ~OverlayPass() = default;
  virtual void DrawOverlay(int widthPx, int heightPx) = 0;
  // Deletes every GL object of the pass (called with the context current, before the context may
  // be lost: the phone going to the background); the next DrawOverlay makes them again.
  virtual void ReleaseGpu() {}
};

}  // namespace platform
