#pragma once
// Draws the frame: every enabled camera in order of depth (clear, sky, solid meshes in instanced
// batches, blended meshes, particles, lines), then the overlay passes (the UI). Only the windowed
// game adds this module, after it has made a GL ES 3.0 context current; without a current context
// Render() draws nothing, so headless runs never touch GL.
//
// Batching: mesh renderers that share a mesh (equal mesh descriptions share one) and a texture
// are drawn with one instanced call, whatever their colours, poses and texture offsets. All
// particles take at most two calls (blended and additive), all lines one, the sky one.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/OverlayPass.h"

namespace platform {

struct RenderStats {
  int drawCalls = 0;   // GL draw calls issued in the frame, overlays excluded
  int cameras = 0;
  int instances = 0;   // mesh renderers drawn (summed over cameras)
  int triangles = 0;
  int particles = 0;
};

class RenderSystem : public EngineModule {
 public:
  RenderSystem();
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Render() override;
  // Going to the background lets go of every GL object (a phone may lose the context while the
  // app is away); the next frame drawn makes them again.
  void PauseChanged(bool paused) override;
  // Short of memory: GPU copies of meshes and textures not drawn in the last frame go.
  void LowMemory() override;
  void ReleaseGpu();

  void AddOverlayPass(OverlayPass* pass);
  void RemoveOverlayPass(OverlayPass* pass);

  const RenderStats& lastFrameStats() const { return stats_; }
  // False until the first Render with a GL context, or when the shaders failed (see error()).
  bool ready() const;
  // GPU copies of meshes and textures held (for tests).
  int gpuResourceCount() const;
  const std::string& error() const { return error_; }

  // The pixels of the frame just drawn (call before the buffers are swapped), top row first.
  bool ReadPixels(int& width, int& height, std::vector<unsigned char>& rgbaTopFirst) const;
  bool SaveScreenshot(const std::string& path, std::string& error) const;
  // Writes a screenshot at the end of the next Render (for scripts); the outcome is logged.
  void RequestScreenshot(std::string path) { pendingShot_ = std::move(path); }

 private:
  struct Gpu;
  bool EnsureGpu();
  std::unique_ptr<Gpu> gpu_;
  std::vector<OverlayPass*> overlays_;
  RenderStats stats_;
  std::string error_;
  std::string pendingShot_;
  bool failed_ = false;
};

}  // namespace platform
