/*
 * Lends out child objects with an AudioSource to play sounds by index. An object's active flag
 * doubles as its busy mark: PlayClip switches a free one on, and the ReturnToPool coroutine
 * switches it off after the clip's length. Loading of the sound entries from scene data is at the
 * end.
 */
#include "flight/AudioManager.h"

#include <memory>
#include <utility>

#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace flight {

REGISTER_COMPONENT(AudioManager) {
  t.Field("poolSize", &AudioManager::poolSize).Field("sounds", &AudioManager::sounds);
}

void AudioManager::Awake() { instance = this; }

// PlayClip also works with an empty pool, since it creates what it lacks.
void AudioManager::Start() {
  for (int i = 0; i < poolSize; ++i) audioPool.push_back(CreateClipObject(false));
}

platform::GameObject* AudioManager::CreateClipObject(bool active) {
  platform::GameObject* clip = gameObject().scene()->CreateObject("Clip", &transform());
  clip->SetActive(active);
  auto source = std::make_unique<platform::AudioSource>();
  source->playOnAwake = false;
  clip->AttachComponent(std::move(source));
  return clip;
}

void AudioManager::PlayClip(int index, const platform::Vector3& /*position*/) {
  if (index < 0 || index >= static_cast<int>(sounds.size())) {
    platform::Log::Warning("AudioManager on '" + gameObject().Path() + "' has no sound " + std::to_string(index));
    return;
  }
  platform::GameObject* free = nullptr;
  // A reference whose object is gone reads as null and is skipped.
  for (const auto& ref : audioPool) {
    platform::GameObject* g = ref;
    if (g && !g->activeSelf()) {
      free = g;
      break;
    }
  }
  if (free) {
    free->SetActive(true);
  } else {
    free = CreateClipObject(true);
    audioPool.push_back(free);
  }
  auto* source = free->GetComponent<platform::AudioSource>();
  const Sound& sound = sounds[static_cast<size_t>(index)];
  source->clip = sound.clip;
  if (sound.clip) source->Play();
  // A sound without a clip waits zero seconds, so its object still finds its way back to the pool.
  StartCoroutine(ReturnToPool(free, sound.clip ? sound.clip->length() : 0.0f));
}

// Holds a Ref rather than a raw pointer, because the object may be destroyed during the wait.
platform::Routine AudioManager::ReturnToPool(platform::Ref<platform::GameObject> clipObject, float seconds) {
  co_await platform::WaitForSeconds(seconds);
  if (platform::GameObject* g = clipObject) g->SetActive(false);
}

}  // namespace flight

bool platform::FieldCodec<flight::AudioManager::Sound>::Load(const platform::Json& j, flight::AudioManager::Sound& out,
                                                            platform::LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a sound object, got " + platform::JsonTypeName(j));
    return false;
  }
  // Starting from defaults means that members absent from the JSON do not keep old values.
  out = flight::AudioManager::Sound{};
  bool ok = true;
  // Each Load stands before "&& ok", so later members are still read and report their errors after
  // one has failed.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (it.key() == "name")
      ok = platform::FieldCodec<std::string>::Load(it.value(), out.name, ctx) && ok;
    else if (it.key() == "clip")
      ok = platform::FieldCodec<platform::AudioClipHandle>::Load(it.value(), out.clip, ctx) && ok;
    else {
      ctx.Error("unknown member '" + it.key() + "' of a sound");
      ok = false;
    }
  }
  return ok;
}
