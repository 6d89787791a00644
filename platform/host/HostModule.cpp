/*
 * Ticks the current host before delivering its messages, so a reward earned in this Tick arrives
 * in the same frame.
 */
#include "platform/host/HostModule.h"

#include "platform/core/Engine.h"
#include "platform/host/Host.h"

namespace platform {

void HostModule::BeginFrame() {
  Host& host = Host::Current();
  host.Tick(Engine::Current().unscaledDeltaTime());
  host.DeliverMessages();
}

}  // namespace platform
