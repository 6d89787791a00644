#pragma once
// The activity that hosts the game on a distributor's build: it plays rewarded videos, names the
// distribution channel and offers a few service screens. The game calls it by method name with
// no argument or one int or string, and it answers void, an int, a bool or a string. The host
// talks back by messages (a method name, such as "RewardSuccess") that are delivered during the
// frame to a scene-callable method of the receiver object the game registers.
//
// Process-wide: one host is installed at a time, the none host (test mode) by default; the
// command line may install another (Create).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class GameObject;

class Host {
 public:
  virtual ~Host() = default;

  virtual std::string_view name() const = 0;
  // False for the none host: nothing is there to call, so callers grant rewards themselves.
  virtual bool available() const = 0;

  virtual void Call(std::string_view method) = 0;
  virtual void Call(std::string_view method, int arg) = 0;
  virtual void Call(std::string_view method, std::string_view arg) = 0;
  virtual int CallInt(std::string_view method) = 0;
  virtual bool CallBool(std::string_view method) = 0;
  virtual std::string CallString(std::string_view method) = 0;

  // Advances the host's own screens by real (unscaled) seconds; called once per frame.
  virtual void Tick(float /*seconds*/) {}

  // Hands every posted message to the receiver, in order. A message that finds no receiver, or
  // no method of that name on it, is dropped with a warning.
  void DeliverMessages();
  bool hasPendingMessages() const { return !messages_.empty(); }

  // The object whose components receive host messages; a destroyed receiver counts as none.
  static void SetReceiver(GameObject* receiver);
  static GameObject* receiver();

  static Host& Current();
  // Makes host the current one and returns the previous (null host: back to the none host).
  static std::unique_ptr<Host> Install(std::unique_ptr<Host> host);
  // From a command-line value: "none", "desktop" or "desktop:<channel>". Null with a message in
  // error for anything else.
  static std::unique_ptr<Host> Create(std::string_view option, std::string& error);

 protected:
  void Post(std::string method) { messages_.push_back(std::move(method)); }

 private:
  std::vector<std::string> messages_;
};

}  // namespace platform
