#include "app/GameModules.h"

#include "platform/core/Engine.h"
#include "platform/host/HostModule.h"
#include "platform/input/InputSystem.h"

namespace contrail {

GameModules::GameModules(platform::Engine& engine, bool windowed) : engine_(engine) {
  (void)windowed;
  engine.GetOrCreateModule<platform::InputSystem>();
  engine.GetOrCreateModule<platform::HostModule>();
  engine.AddModule(&committer_);
}

GameModules::~GameModules() { engine_.RemoveModule(&committer_); }

}  // namespace contrail
