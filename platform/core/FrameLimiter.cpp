/*
 * Paces a loop from one stored slot start: Wait sleeps to the slot's end, and changing the cap
 * makes the next capped Wait only record the time.
 */
#include "platform/core/FrameLimiter.h"

#include <chrono>
#include <thread>

namespace platform {

FrameLimiter FrameLimiter::System() {
  return FrameLimiter(
      [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); },
      [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); });
}

void FrameLimiter::SetCap(int framesPerSecond) {
  const int cap = framesPerSecond > 0 ? framesPerSecond : 0;
  if (cap != cap_) started_ = false;  // a new cap counts its slots from the next frame
  cap_ = cap;
}

double FrameLimiter::Wait() {
  if (cap_ <= 0) return 0;
  const double period = 1.0 / cap_;
  const double now = clock_();
  if (!started_) {
    started_ = true;
    slotStart_ = now;
    return 0;
  }
  const double deadline = slotStart_ + period;
  if (now >= deadline) {
    slotStart_ = now;  // late: no catching up
    return 0;
  }
  const double wait = deadline - now;
  sleep_(wait);
  // Advances by exactly one period, not to the waking time: at cap 50, a slot from 1.000 that
  // wakes at 1.023 still puts the next deadline at 1.040.
  slotStart_ = deadline;
  return wait;
}

}  // namespace platform
