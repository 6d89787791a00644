#pragma once
// The desktop host's interstitial: our own game's short advert, shown when the game raises a
// placement. It may be skipped once skipAfter seconds have passed and closes by itself after
// length seconds. One advert at a time: a placement raised while one is up, or less than
// minimumGap seconds after the last one went away, is dropped (a player is not shown two adverts
// for one pause). Runs on real seconds, so it plays on while the game is paused.
#include <string>
#include <string_view>

namespace platform {

class HouseAdvert {
 public:
  float skipAfter = 2;
  float length = 8;
  float minimumGap = 60;

  // A placement was raised. True when this shows an advert.
  bool Request(std::string_view placement);
  void Advance(float seconds);
  // The skip button (or its key): closes the advert once it may be skipped. True when it closed.
  bool Skip();

  bool showing() const { return showing_; }
  bool canSkip() const { return showing_ && elapsed_ >= skipAfter; }
  float secondsToSkip() const;
  float elapsed() const { return elapsed_; }
  // The placement of the advert up (or the last one).
  const std::string& placement() const { return placement_; }
  // Adverts shown so far; the screen picks the picture by it, so they take turns.
  int shownCount() const { return shown_; }

 private:
  bool showing_ = false;
  float elapsed_ = 0;
  float sinceLast_ = 0;  // seconds since the last advert went away
  int shown_ = 0;
  std::string placement_;
};

}  // namespace platform
