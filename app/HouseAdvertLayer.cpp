#include "app/HouseAdvertLayer.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/host/DesktopHost.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/store/SaveStore.h"
#include "services/AdvertPlacements.h"

namespace contrail {

namespace {

bool SkipPressed() {
  using platform::Input;
  using platform::KeyCode;
  return Input::GetKeyDown(KeyCode::Escape) || Input::GetKeyDown(KeyCode::Return) ||
         Input::GetKeyDown(KeyCode::Space) || Input::GetButtonDown("Gamepad A") || Input::GetButtonDown("Gamepad B");
}

}  // namespace

void HouseAdvertLayer::BeginFrame() {
  auto* host = dynamic_cast<platform::DesktopHost*>(&platform::Host::Current());
  if (!host) return;
  platform::HouseAdvert& advert = host->advert();
  if (advert.showing()) {
    if (SkipPressed()) advert.Skip();
    if (platform::InputSystem* input = platform::Input::System()) input->DropPresses();
  }
  // Every raised flag is taken, so one raise is served once; several at once (the pause button
  // raises two) make one advert, and none comes over a rewarded video.
  const bool videoUp = host->overlay().visible();
  for (std::string_view placement : services::AdvertPlacements::TakeRaised(platform::SaveStore::Get())) {
    if (!videoUp && advert.Request(placement)) platform::Log::Info("house advert for " + std::string(placement));
  }
}

}  // namespace contrail
