/*
 * Runs a simulated video as a small state machine: Open starts it, Advance moves it to Finished
 * when its time is up, and Close hides it. The outcome outlives Close, so it can still be read
 * while hidden.
 */
#include "platform/host/RewardedVideoOverlay.h"

#include <algorithm>

namespace platform {

void RewardedVideoOverlay::Open(float seconds) {
  state_ = State::Playing;
  outcome_ = Outcome::None;
  length_ = std::max(0.0f, seconds);
  elapsed_ = 0;
}

bool RewardedVideoOverlay::Advance(float seconds) {
  if (state_ != State::Playing) return false;
  // Negative time counts as zero, and the sum is capped at the length: 4.9 of 5 seconds plus 0.2
  // gives exactly 5, which ends the video.
  elapsed_ = std::min(length_, elapsed_ + std::max(0.0f, seconds));
  if (elapsed_ < length_) return false;
  state_ = State::Finished;
  outcome_ = Outcome::WatchedToEnd;
  return true;
}

void RewardedVideoOverlay::Close() {
  if (state_ == State::Playing) outcome_ = Outcome::Closed;
  state_ = State::Hidden;
}

float RewardedVideoOverlay::progress() const {
  if (state_ == State::Hidden && outcome_ == Outcome::None) return 0.0f;
  // A zero-length video has no ratio to compute; it jumps from 0 to 1 on its first Advance.
  return length_ > 0 ? elapsed_ / length_ : (outcome_ == Outcome::WatchedToEnd ? 1.0f : 0.0f);
}

float RewardedVideoOverlay::secondsLeft() const { return length_ - elapsed_; }

}  // namespace platform
