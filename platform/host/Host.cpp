/*
 * Keeps the process-wide installed host and message receiver, builds hosts from an option string,
 * and delivers what a host has posted. Messages wait in the host's own queue until DeliverMessages
 * looks for a matching method on the receiver's components.
 */
#include "platform/host/Host.h"

#include "platform/core/ComponentType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/NoHost.h"

namespace platform {

namespace {

// Holds a host from the first use on, and Install puts a NoHost in place of null, so Current can
// dereference it unchecked.
std::unique_ptr<Host>& Installed() {
  static std::unique_ptr<Host> host = std::make_unique<NoHost>();
  return host;
}

Ref<GameObject>& Receiver() {
  static Ref<GameObject> receiver;
  return receiver;
}

}  // namespace

Host& Host::Current() { return *Installed(); }

std::unique_ptr<Host> Host::Install(std::unique_ptr<Host> host) {
  // References obtained earlier from Current still point to this previous host, which dies with
  // the returned pointer. Its undelivered messages stay with it.
  std::unique_ptr<Host> previous = std::move(Installed());
  Installed() = host ? std::move(host) : std::make_unique<NoHost>();
  return previous;
}

std::unique_ptr<Host> Host::Create(std::string_view option, std::string& error) {
  if (option == "none") return std::make_unique<NoHost>();
  if (option == "desktop") return std::make_unique<DesktopHost>();
  constexpr std::string_view prefix = "desktop:";
  // "desktop:abc" gives the channel "abc"; "desktop:" with nothing after it falls through to the
  // error.
  if (option.starts_with(prefix) && option.size() > prefix.size())
    return std::make_unique<DesktopHost>(std::string(option.substr(prefix.size())));
  error = "unknown host '" + std::string(option) + "' (none, desktop or desktop:<channel>)";
  return nullptr;
}

void Host::SetReceiver(GameObject* receiver) { Receiver() = receiver; }

GameObject* Host::receiver() { return Receiver().get(); }

void Host::DeliverMessages() {
  // A handler may post again or replace the receiver; take the batch first.
  std::vector<std::string> batch;
  // Messages posted by a handler land in the emptied queue and wait for the next call.
  batch.swap(messages_);
  for (const std::string& method : batch) {
    // Looked up again for each message, since the previous handler may have changed or destroyed
    // the receiver.
    GameObject* target = receiver();
    Component* handler = nullptr;
    const MethodInfo* info = nullptr;
    if (target) {
      for (auto& c : target->components()) {
        if (c->destroyPending()) continue;
        // A method of the right name that takes an argument is passed over and the search goes on.
        // The first match alone gets the message.
        if (const MethodInfo* m = c->type().FindMethod(method); m && m->arg == ArgKind::None) {
          handler = c.get();
          info = m;
          break;
        }
      }
    }
    if (!handler) {
      Log::Warning("host message '" + method + "' has no receiver" +
                   (target ? " on '" + target->Path() + "'" : std::string()));
      continue;
    }
    // Invoked after the component loop has ended, so a handler that adds or removes components
    // does not disturb the iteration.
    info->invoke(*handler, ActionArg{});
  }
}

}  // namespace platform
