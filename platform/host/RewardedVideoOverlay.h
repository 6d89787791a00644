#pragma once
// The simulated rewarded video of the desktop host: a short overlay the player either watches
// to its end or closes early. Only watching to the end earns the reward. The renderer draws it
// from state() and progress(); its close button calls Close().
namespace platform {

class RewardedVideoOverlay {
 public:
  enum class State { Hidden, Playing, Finished };
  enum class Outcome { None, WatchedToEnd, Closed };

  // Starts (or restarts, for a new request) a video of the given length.
  void Open(float seconds);
  // Plays on by real seconds; true exactly once, on the call that reaches the end.
  bool Advance(float seconds);
  // Playing: the video is abandoned (outcome Closed). Finished: the end card goes away.
  void Close();

  State state() const { return state_; }
  Outcome outcome() const { return outcome_; }
  bool visible() const { return state_ != State::Hidden; }
  float progress() const;  // 0..1 of the video played
  float secondsLeft() const;

 private:
  State state_ = State::Hidden;
  Outcome outcome_ = Outcome::None;
  float length_ = 0;
  float elapsed_ = 0;
};

}  // namespace platform
