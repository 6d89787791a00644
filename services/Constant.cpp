/*
 * Forwards requests to the host by method name and reads its answers back, behind one shared check
 * that leaves the host alone in test mode or when none is available. The getters keep the host's
 * last answer in a field and return that field when the host cannot be asked, while test mode
 * returns fixed answers and leaves the fields untouched. Requests without arguments or results
 * share one helper.
 */
#include "services/Constant.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "platform/host/HostModule.h"

namespace services {

using platform::Host;
using platform::Log;

platform::Ref<Constant> Constant::instance;

REGISTER_COMPONENT(Constant) {
  t.Field("isTest", &Constant::isTest)
      .Field("nStatus", &Constant::nStatus)
      .Field("bAdProj", &Constant::bAdProj)
      .Field("bReward", &Constant::bReward)
      .Field("nPlan", &Constant::nPlan)
      .Field("sChannel", &Constant::sChannel)
      .Field("nAge", &Constant::nAge)
      .Method("changeState", &Constant::changeState)
      .Method("wuchu", &Constant::wuchu)
      .Method("exit", &Constant::exit)
      .Method("moreGame", &Constant::moreGame)
      .Method("clickYS", &Constant::clickYS)
      .Method("showTip", &Constant::showTip)
      .Method("openNativeIcon", &Constant::openNativeIcon)
      .Method("closeNativeIcon", &Constant::closeNativeIcon);
}

// Taken as the object wakes, before any component's Start, so that starting components of the
// same scene already find the bridge.
void Constant::Awake() {
  // The first bridge to wake keeps the place; another can take it only after that one is
  // destroyed.
  if (!instance) instance = this;
  if (Host::Current().available()) isTest = false;
  platform::Engine::Current().GetOrCreateModule<platform::HostModule>();
}

void Constant::Start() { Log::Info("Constant Start"); }

// Both conditions are needed, since a scene can switch test mode off where no host exists.
bool Constant::HostAvailable() const { return !isTest && Host::Current().available(); }

void Constant::Fire(const char* method) {
  // Logged before the check, so the log shows the request even when nothing is sent.
  Log::Info(method);
  if (HostAvailable()) Host::Current().Call(method);
}

void Constant::openVideo(std::function<void()> callback) {
  Log::Info("openVideo");
  // Without this, the callback of an abandoned request would be rewarded together with the new
  // one. The new listener is added before the host is called, so it is in place however soon the
  // answer comes.
  rewardEvent.RemoveAllListeners();
  rewardEvent.AddListener(std::move(callback));
  if (!HostAvailable()) {
    rewardEvent.Invoke();
    return;
  }
  Host::Current().Call("openVideo");
}

std::string Constant::getChannel() {
  Log::Info("getChannel\xEF\xBC\x9A" + sChannel);  // full-width colon, as the host's logs have it
  if (isTest) return "none";
  if (HostAvailable()) sChannel = Host::Current().CallString("getChannel");
  return sChannel;
}

void Constant::changeState(int state) {
  Log::Info("changeState " + std::to_string(state));
  if (HostAvailable()) Host::Current().Call("changeState", state);
}

void Constant::wuchu() {
  // Unlike the other requests, this one leaves no log line in test mode.
  if (isTest) return;
  Log::Info("wuchu");
  if (HostAvailable()) Host::Current().Call("wuchu");
}

void Constant::exit() { Fire("exit"); }
void Constant::moreGame() { Fire("moreGame"); }
void Constant::clickYS() { Fire("clickYS"); }
void Constant::openNativeIcon() { Fire("openNativeIcon"); }
void Constant::closeNativeIcon() { Fire("closeNativeIcon"); }

void Constant::showTip(std::string text) {
  Log::Info("showTip " + text);
  if (HostAvailable()) Host::Current().Call("showTip", text);
}

int Constant::getStatus() {
  // The getters log the field before refreshing it, so the line shows the previous value, not the
  // one returned.
  Log::Info("getStatus " + std::to_string(nStatus));
  if (isTest) return 0;
  if (HostAvailable()) nStatus = Host::Current().CallInt("getStatus");
  return nStatus;
}

bool Constant::getAdProj() {
  Log::Info(std::string("getAdProj ") + (bAdProj ? "true" : "false"));
  // Test mode answers false although the field starts as true, so the field alone does not tell
  // what callers get.
  if (isTest) return false;
  if (HostAvailable()) bAdProj = Host::Current().CallBool("getAdProj");
  return bAdProj;
}

bool Constant::getReward() {
  Log::Info(std::string("getReward ") + (bReward ? "true" : "false"));
  if (isTest) return false;
  if (HostAvailable()) bReward = Host::Current().CallBool("getReward");
  return bReward;
}

int Constant::getAge() {
  // With the default field, test mode logs 8 and returns 18. With a host, the first call also logs
  // 8, then stores and returns the host's answer.
  Log::Info("getAge " + std::to_string(nAge));
  if (isTest) return 18;
  if (HostAvailable()) nAge = Host::Current().CallInt("getAge");
  return nAge;
}

int Constant::getPlan() {
  Log::Info("getPlan " + std::to_string(nPlan));
  if (isTest) return 0;
  // Outside test mode but without a host, this is skipped and the last known plan is returned, 0
  // unless the scene sets another.
  if (HostAvailable()) nPlan = Host::Current().CallInt("getPlan");
  return nPlan;
}

}  // namespace services
