#pragma once
// A stand-in for the distributor's host on desktop: it reports a configured channel, answers the
// status questions with configured values, plays a rewarded video as a short overlay that pays
// ("RewardSuccess") only when watched to its end, and is the advertising layer: its house
// advert serves the placements the game raises.
#include <string>

#include "platform/host/Host.h"
#include "platform/host/HouseAdvert.h"
#include "platform/host/RewardedVideoOverlay.h"

namespace platform {

class DesktopHost : public Host {
 public:
  explicit DesktopHost(std::string reportedChannel = "desktop") : channel(std::move(reportedChannel)) {}

  // Answers, open to configuration.
  std::string channel;
  float videoSeconds = 5;
  int status = 0;
  bool adProj = true;
  bool reward = true;
  int age = 18;
  int plan = 0;

  std::string_view name() const override { return "desktop"; }
  bool available() const override { return true; }
  void Call(std::string_view method) override;
  void Call(std::string_view method, int arg) override;
  void Call(std::string_view method, std::string_view arg) override;
  int CallInt(std::string_view method) override;
  bool CallBool(std::string_view method) override;
  std::string CallString(std::string_view method) override;
  void Tick(float seconds) override;

  RewardedVideoOverlay& overlay() { return overlay_; }
  const RewardedVideoOverlay& overlay() const { return overlay_; }
  HouseAdvert& advert() { return advert_; }
  const HouseAdvert& advert() const { return advert_; }
  // The last number passed to "changeState" (-1 before any).
  int lastState() const { return lastState_; }

 private:
  RewardedVideoOverlay overlay_;
  HouseAdvert advert_;
  int lastState_ = -1;
};

}  // namespace platform
