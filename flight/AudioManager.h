#pragma once
// Plays one-shot sounds (explosions, lasers) from a pool of "Clip" objects under this one, each
// with its own sound source. A played object goes back to the pool when its clip has ended; when
// every pooled object is busy the pool grows by one and keeps it.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"
#include "platform/core/Vector3.h"

namespace flight {

class AudioManager : public platform::Component {
  COMPONENT(AudioManager)
 public:
  struct Sound {
    std::string name;
    platform::AudioClipHandle clip;
  };

  static inline platform::Ref<AudioManager> instance;  // the last one to wake

  int poolSize = 2;
  std::vector<platform::Ref<platform::GameObject>> audioPool;
  std::vector<Sound> sounds;  // index 1: explosion, 2: laser

  // Plays sounds[index] once. The sound is heard where the manager is, not at position.
  void PlayClip(int index, const platform::Vector3& position);

  void Awake() override;
  void Start() override;

 private:
  platform::GameObject* CreateClipObject(bool active);
  platform::Routine ReturnToPool(platform::Ref<platform::GameObject> clipObject, float seconds);
};

}  // namespace flight

// In scene files: {"name": "explosion", "clip": "explosion"}.
template <>
struct platform::FieldCodec<flight::AudioManager::Sound> : platform::ValueCodec<flight::AudioManager::Sound> {
  static bool Load(const platform::Json& j, flight::AudioManager::Sound& out, platform::LoadContext& ctx);
};
