#pragma once
// The frame-time overlay, shown and hidden with F3 in the windowed game: frames per second, the
// frame time split into update, physics, render and GPU submission (the buffer swap, where the
// driver finishes the frame), draw calls and triangles of the last frame, and the process's
// resident memory. Create puts it on a canvas of its own above every other, kept across scene
// loads; the runner reports each swap's time with NoteSubmission.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class Engine;
class Text;
class UiRenderer;

class FrameStatsOverlay : public Component {
  COMPONENT(FrameStatsOverlay)
 public:
  // Builds the overlay (hidden) in the engine's kept scene and returns it; ui (optional) is the
  // renderer whose draw calls it shows, and must outlive the engine's frames.
  static FrameStatsOverlay* Create(Engine& engine, const UiRenderer* ui = nullptr);
  static void NoteSubmission(double seconds);

  Ref<GameObject> panel;
  Ref<Text> label;

  void Update() override;
  void Toggle();
  bool shown() const;

  // The label's text for the given figures (times in seconds, memory in bytes; negative: unknown).
  static std::string Describe(double fps, double frame, double update, double physics, double render,
                              double submission, int drawCalls, int uiDrawCalls, long long triangles,
                              long long residentBytes);

 private:
  void Refresh();

  const UiRenderer* ui_ = nullptr;
  // Sums over the frames since the label was last refreshed (twice a second), on the real clock.
  double lastUpdate_ = -1;
  int frames_ = 0;
  double wall_ = 0, update_ = 0, physics_ = 0, render_ = 0, submission_ = 0;
};

// The process's resident memory in bytes, or -1 where it cannot be read.
long long ResidentBytes();

}  // namespace platform
