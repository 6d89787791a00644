/*
 * Times a single advert: Request opens it, Advance or Skip closes it, and either close restarts
 * the gap the next Request must wait out.
 */
#include "platform/host/HouseAdvert.h"

#include <algorithm>

namespace platform {

bool HouseAdvert::Request(std::string_view placement) {
  if (showing_) return false;
  // The first advert is exempt: sinceLast_ starts at 0 and would otherwise hold it back for
  // minimumGap seconds.
  if (shown_ > 0 && sinceLast_ < minimumGap) return false;
  showing_ = true;
  elapsed_ = 0;
  placement_ = placement;
  ++shown_;
  return true;
}

void HouseAdvert::Advance(float seconds) {
  seconds = std::max(0.0f, seconds);
  if (!showing_) {
    sinceLast_ += seconds;
    return;
  }
  elapsed_ += seconds;
  if (elapsed_ >= length) {
    showing_ = false;
    sinceLast_ = 0;
  }
}

bool HouseAdvert::Skip() {
  if (!canSkip()) return false;
  showing_ = false;
  sinceLast_ = 0;
  return true;
}

float HouseAdvert::secondsToSkip() const { return showing_ ? std::max(0.0f, skipAfter - elapsed_) : 0.0f; }

}  // namespace platform
