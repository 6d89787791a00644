#include "app/GameModules.h"

#include "app/HouseAdvertLayer.h"
#include "app/HouseAdvertScreen.h"
#include "app/RewardedVideoScreen.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipCache.h"
#include "platform/core/Engine.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostModule.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/DesktopBindings.h"
#include "platform/ui/EventSystem.h"

namespace contrail {

GameModules::GameModules(platform::Engine& engine, bool windowed) : engine_(engine) {
  engine.GetOrCreateModule<platform::InputSystem>();
  const bool desktopHost = dynamic_cast<platform::DesktopHost*>(&platform::Host::Current()) != nullptr;
  // The desktop advertising layer answers its keys before anyone else reads them.
  if (desktopHost) engine.GetOrCreateModule<HouseAdvertLayer>();
  // Keyboard, mouse wheel and gamepad drive the same axes as the on-screen controls (headless
  // too: scenario scripts play with the keys and the gamepad).
  engine.GetOrCreateModule<platform::DesktopBindings>();
  engine.GetOrCreateModule<platform::HostModule>();
  engine.GetOrCreateModule<platform::EventSystem>();
  engine.GetOrCreateModule<platform::PhysicsWorld>();
  // Headless runs never open a sound device (and so never make a clip); windowed runs keep the
  // clips they make on disk for the next start.
  if (windowed) platform::AudioClipLibrary::UseDiskCache(platform::ClipCache::DefaultFolder());
  engine.AddOwnedModule(std::make_unique<platform::AudioSystem>(windowed ? platform::AudioOutput::Device
                                                                          : platform::AudioOutput::Silent));
  if (!windowed) AddStoreCommit();
  // The desktop host's video and adverts need screens of our own; the distributors' hosts bring
  // theirs.
  if (desktopHost) {
    RewardedVideoScreen::Create(engine);
    HouseAdvertScreen::Create(engine);
  }
}

void GameModules::AddStoreCommit() {
  if (committerAdded_) return;
  engine_.AddModule(&committer_);
  committerAdded_ = true;
}

GameModules::~GameModules() {
  engine_.RemoveModule(&committer_);
}

}  // namespace contrail
