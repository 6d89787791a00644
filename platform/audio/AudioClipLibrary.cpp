#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/audio/Synth.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace platform {
namespace {

std::unordered_map<std::string, AudioClipHandle>& Cache() {
  static std::unordered_map<std::string, AudioClipHandle> cache;
  return cache;
}

AudioClipHandle FromFile(const std::string& name) {
  auto path = Resources::Resolve("sounds/" + name + ".wav");
  std::error_code ec;
  if (!path || !std::filesystem::is_regular_file(*path, ec)) return nullptr;
  std::string error;
  AudioClipHandle clip = WavReader::Read(*path, name, error);
  if (!clip) Log::Error("sound file " + *path + ": " + error);
  return clip;
}

}  // namespace

AudioClipHandle AudioClipLibrary::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string key(name);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  AudioClipHandle clip = FromFile(key);
  if (!clip) clip = Synth::Make(key);
  if (clip) cache.emplace(key, clip);
  return clip;
}

void AudioClipLibrary::Clear() { Cache().clear(); }

}  // namespace platform
