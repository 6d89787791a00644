#pragma once
// The bridge to the host activity: rewarded videos, the distribution channel, screen-state
// reports and the host's service screens. Callers always go through Constant::instance.
//
// Test mode (isTest) makes no host calls and rewards at once. When the command line installed a
// real host the bridge leaves test mode as it wakes up, whatever the scene says, so the choice of
// host is made in one place.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "services/RewardEvent.h"

namespace services {

class Constant : public platform::Component {
  COMPONENT(Constant)
 public:
  // The live bridge; reads as null once its component is destroyed.
  static platform::Ref<Constant> instance;

  bool isTest = true;
  int nStatus = 0;
  bool bAdProj = true;
  bool bReward = true;
  int nPlan = 0;
  std::string sChannel = "xiaomi";
  int nAge = 8;
  RewardEvent rewardEvent;

  void Awake() override;
  void Start() override;

  // Requests a rewarded video; callback runs when the host reports success (at once without a
  // host). A new request replaces a pending one.
  void openVideo(std::function<void()> callback);
  std::string getChannel();
  void changeState(int state);
  void wuchu();
  void exit();
  void moreGame();
  void clickYS();
  void showTip(std::string text);
  void openNativeIcon();
  void closeNativeIcon();
  int getStatus();
  bool getAdProj();
  bool getReward();
  int getAge();
  int getPlan();

 private:
  bool HostAvailable() const;
  void Fire(const char* method);
};

}  // namespace services
