#pragma once
// Holds the frame rate at a cap (for battery and heat): after each frame is shown it waits out
// the rest of the frame's time slot. Slots follow each other exactly, so a wait that overshoots is
// made up by the next frame's and the rate over any stretch stays within a frame of the cap; a
// frame that took longer than its slot starts a fresh slot instead of a burst of short frames.
// The clock and the sleep are given, so the arithmetic can be checked without waiting.
#include <functional>

namespace platform {

class FrameLimiter {
 public:
  using Clock = std::function<double()>;       // seconds, steady
  using Sleep = std::function<void(double)>;   // waits about this many seconds

  FrameLimiter(Clock clock, Sleep sleep) : clock_(std::move(clock)), sleep_(std::move(sleep)) {}
  // The steady clock and a thread sleep.
  static FrameLimiter System();

  // Frames per second at most; 0 or less lifts the cap.
  void SetCap(int framesPerSecond);
  int cap() const { return cap_; }

  // Call once a frame, after the frame is shown. Returns the seconds it asked to sleep.
  double Wait();

 private:
  Clock clock_;
  Sleep sleep_;
  int cap_ = 0;
  bool started_ = false;
  double slotStart_ = 0;
};

}  // namespace platform
