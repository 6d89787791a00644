/*
 * Connects the host's reward message to the bridge by registering the method under its message
 * name; without a bridge a reward does nothing.
 */
#include "services/RewardNode.h"

#include "platform/core/Log.h"
#include "platform/host/Host.h"
#include "services/Constant.h"

namespace services {

REGISTER_COMPONENT(RewardNode) { t.Method("RewardSuccess", &RewardNode::RewardSuccess); }

void RewardNode::OnEnable() { platform::Host::SetReceiver(&gameObject()); }

void RewardNode::OnDisable() {
  // Another object may have become receiver meanwhile; its claim must survive.
  if (platform::Host::receiver() == &gameObject()) platform::Host::SetReceiver(nullptr);
}

void RewardNode::RewardSuccess() {
  platform::Log::Info("RewardSuccess");
  if (Constant* bridge = Constant::instance) bridge->rewardEvent.Invoke();
}

}  // namespace services
