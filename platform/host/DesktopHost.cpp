/*
 * Answers named host calls from the object's own fields and its two on-screen members, so the game
 * can run with no activity behind it. Unrecognised names do nothing, or return 0, false or an
 * empty string.
 */
#include "platform/host/DesktopHost.h"

#include "platform/core/Log.h"

namespace platform {

void DesktopHost::Call(std::string_view method) {
  if (method == "openVideo") overlay_.Open(videoSeconds);
}

void DesktopHost::Call(std::string_view method, int arg) {
  if (method == "changeState") lastState_ = arg;
}

void DesktopHost::Call(std::string_view method, std::string_view arg) {
  if (method == "showTip") Log::Info("host tip: " + std::string(arg));
}

int DesktopHost::CallInt(std::string_view method) {
  if (method == "getStatus") return status;
  if (method == "getAge") return age;
  if (method == "getPlan") return plan;
  return 0;
}

bool DesktopHost::CallBool(std::string_view method) {
  if (method == "getAdProj") return adProj;
  if (method == "getReward") return reward;
  return false;
}

std::string DesktopHost::CallString(std::string_view method) {
  if (method == "getChannel") return channel;
  return {};
}

void DesktopHost::Tick(float seconds) {
  // A video that has just paid only queues the message here; it reaches the receiver when
  // DeliverMessages runs.
  if (overlay_.Advance(seconds)) Post("RewardSuccess");
  advert_.Advance(seconds);
}

}  // namespace platform
