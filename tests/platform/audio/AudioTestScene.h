#pragma once
// An engine with the (silent) sound module, a listener at the origin and helpers to make
// sources and clips of exact lengths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace audiotest {

// A quiet clip of exactly the given length (1000 samples per second).
inline platform::AudioClipHandle ClipOf(float seconds, const char* name = "tone") {
  return std::make_shared<const platform::AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 1000), 0.1f),
                                                     1, 1000);
}

class AudioScene : public ::testing::Test {
 protected:
  AudioScene() {
    platform::AudioListener::volume = 1;
    platform::AudioListener::pause = false;
    ears = engine.activeScene().CreateObject("Camera");
    ears->AddComponent<platform::AudioListener>();
  }
  ~AudioScene() override {
    platform::AudioListener::volume = 1;
    platform::AudioListener::pause = false;
  }

  platform::AudioSource* Source(const std::string& name, platform::AudioClipHandle clip = nullptr,
                                platform::Vector3 position = {}) {
    platform::GameObject* g = engine.activeScene().CreateObject(name);
    g->transform().SetPosition(position);
    auto* s = g->AddComponent<platform::AudioSource>();
    s->playOnAwake = false;
    s->clip = std::move(clip);
    return s;
  }

  // Runs frames of 1/20 s (unscaled) until the given time has passed.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 20 + 0.5f); i < n; ++i) engine.RunFrame(0.05f);
  }

  platform::Engine engine;
  platform::AudioSystem& audio = engine.GetOrCreateModule<platform::AudioSystem>();
  platform::GameObject* ears = nullptr;
};

}  // namespace audiotest
