#pragma once
// Test mode: no host behind the game. Every call is ignored and answers zero, false or "".
#include "platform/host/Host.h"

namespace platform {

class NoHost : public Host {
 public:
  std::string_view name() const override { return "none"; }
  bool available() const override { return false; }
  void Call(std::string_view) override {}
  void Call(std::string_view, int) override {}
  void Call(std::string_view, std::string_view) override {}
  int CallInt(std::string_view) override { return 0; }
  bool CallBool(std::string_view) override { return false; }
  std::string CallString(std::string_view) override { return {}; }
};

}  // namespace platform
