/*
 * Records a run by comparing two snapshots of the controls per frame, and keeps the finished log
 * if it beats the stored one. BeforeDrivers, any Tapped calls and AfterDrivers must come in that
 * order in each frame: the first takes the snapshot the last compares against, and the last
 * advances the frame number the events are stamped with.
 */
#include "app/ReplayRecorder.h"

#include <algorithm>

#include "flight/ButtonHandler.h"
#include "flight/InputAxisScrollbar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/SaveStore.h"
#include "progress/StoreKeys.h"
#include "platform/ui/Scrollbar.h"

namespace contrail {

using Kind = ReplayLog::Kind;

platform::Scrollbar* ReplayRecorder::FindThrottleBar(platform::Ref<platform::Scrollbar>& cache) {
  // The scene is searched only while the cached reference is empty. The bar is the first object
  // holding both components; if there is none the result is null.
  if (platform::Scrollbar* bar = cache) return bar;
  platform::GameObject* found = platform::SceneManager::GetActiveScene().FindFirst([](platform::GameObject& g) {
    return g.GetComponent<flight::InputAxisScrollbar>() && g.GetComponent<platform::Scrollbar>();
  });
  if (found) cache = found->GetComponent<platform::Scrollbar>();
  return cache;
}

bool ReplayRecorder::KeepIfBest(const ReplayLog& log) {
  platform::SaveStore& store = platform::SaveStore::Get();
  const std::string key = platform::SaveStore::Key(progress::keys::replay, log.level);
  ReplayLog kept;
  std::string error;
  // A damaged or older kind of replay is no better than none.
  if (ReplayLog::Decode(store.GetString(key), kept, error) && kept.timeLeft >= log.timeLeft) return false;
  store.SetString(key, log.Encode());
  return true;
}

ReplayRecorder::Controls ReplayRecorder::Look() {
  // Without an input system the axis and button lists stay empty, and haveThrottle stays false
  // without a bar.
  Controls c;
  if (platform::InputSystem* input = platform::Input::System()) {
    input->ForEachAxis([&](std::string_view name, float value) { c.axes.emplace_back(std::string(name), value); });
    input->ForEachHeldButton([&](std::string_view name) { c.held.emplace_back(name); });
  }
  c.brake = flight::ButtonHandler::infoBreak;
  // Looking for the bar walks the scene: where there is none, look again only once a second.
  platform::Scrollbar* bar = bar_;
  if (!bar && frame_ % 60 == 0) bar = FindThrottleBar(bar_);
  if (bar) {
    c.haveThrottle = true;
    c.throttle = bar->value();
  }
  return c;
}

void ReplayRecorder::Add(Kind kind, float value, std::string name) {
  log_.events.push_back({frame_, kind, value, std::move(name)});
}

void ReplayRecorder::BeforeDrivers() { before_ = Look(); }

void ReplayRecorder::Tapped(std::string_view pathOrAction) { Add(Kind::Tap, 0, std::string(pathOrAction)); }

void ReplayRecorder::AfterDrivers() {
  const Controls after = Look();
  // A bar that was not there in the first snapshot is logged at its present value, as there is
  // nothing to compare it with.
  if (after.haveThrottle && (!before_.haveThrottle || after.throttle != before_.throttle))
    Add(Kind::Throttle, after.throttle);
  if (after.brake != before_.brake) Add(Kind::Brake, after.brake ? 1.0f : 0.0f);
  for (const auto& [name, value] : after.axes) {
    auto was = std::find_if(before_.axes.begin(), before_.axes.end(), [&](const auto& a) { return a.first == name; });
    // An axis seen for the first time is logged too, whatever its value.
    if (was == before_.axes.end() || was->second != value) Add(Kind::Axis, value, name);
  }
  for (const std::string& name : after.held)
    if (std::find(before_.held.begin(), before_.held.end(), name) == before_.held.end()) Add(Kind::Press, 1, name);
  // A button held before but missing now was released. Within a frame the log holds taps first,
  // then throttle, brake, axes, presses and releases.
  for (const std::string& name : before_.held)
    if (std::find(after.held.begin(), after.held.end(), name) == after.held.end()) Add(Kind::Release, 0, name);
  ++frame_;
}

}  // namespace contrail
