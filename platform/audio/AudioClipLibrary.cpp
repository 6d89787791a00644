/*
 * Turns a clip name into one shared handle. Get tries the in-memory map, then a WAV file, then the
 * synthesiser, and keeps whichever succeeds. The map and the optional disk cache are
 * function-local statics, built on first use and shared by the whole process.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/audio/ClipCache.h"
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

std::shared_ptr<const ClipCache>& DiskCache() {
  static std::shared_ptr<const ClipCache> cache;
  return cache;
}

// A synthesised clip; with a disk cache its samples come from there when saved before.
AudioClipHandle Synthesised(const std::string& name) {
  const auto shape = Synth::ShapeOf(name);
  if (!shape) return nullptr;
  // This copy of the pointer goes into the lambda, so the ClipCache stays alive for the clip even
  // after UseDiskCache replaces or drops the shared one.
  std::shared_ptr<const ClipCache> disk = DiskCache();
  if (!disk) return Synth::Make(name);
  return std::make_shared<const AudioClip>(name, shape->channels, shape->frequency, shape->frames,
                                           [disk, name, clipShape = *shape] {
                                             if (auto saved = disk->Load(name, clipShape)) return std::move(*saved);
                                             AudioClip::Samples made = Synth::Render(name);
                                             // Samples are interleaved: 100 stereo frames need 200
                                             // values. A result of another size is still returned,
                                             // but not saved.
                                             if (made.size() == static_cast<size_t>(clipShape.frames) * clipShape.channels)
                                               disk->Store(name, clipShape, made);
                                             return made;
                                           });
}

AudioClipHandle FromFile(const std::string& name) {
  const std::string contentPath = "sounds/" + name + ".wav";
  std::vector<std::uint8_t> bytes;
  // A missing or unreadable file gives null without a message here; a failed decode is logged.
  if (!Resources::Exists(contentPath) || !Resources::ReadBytes(contentPath, bytes)) return nullptr;
  std::string error;
  AudioClipHandle clip = WavReader::Decode(bytes, name, error);
  if (!clip) Log::Error("sound file " + Resources::Resolve(contentPath).value_or(contentPath) + ": " + error);
  return clip;
}

}  // namespace

AudioClipHandle AudioClipLibrary::Get(std::string_view name) {
  if (name.empty()) return nullptr;
  const std::string key(name);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  AudioClipHandle clip = FromFile(key);
  // A WAV that fails to decode also lands here, so a synthesised clip of the same name can replace
  // it.
  if (!clip) clip = Synthesised(key);
  // Failures are not remembered: an unknown name goes through both lookups again on the next Get.
  if (clip) cache.emplace(key, clip);
  return clip;
}

void AudioClipLibrary::Clear() { Cache().clear(); }

void AudioClipLibrary::Trim() {
  auto& cache = Cache();
  // A count of 1 is the map's own reference, so nobody else holds the clip.
  for (auto it = cache.begin(); it != cache.end();) it = it->second.use_count() == 1 ? cache.erase(it) : std::next(it);
}

void AudioClipLibrary::UseDiskCache(std::optional<std::filesystem::path> folder) {
  DiskCache() = folder ? std::make_shared<const ClipCache>(std::move(*folder), Synth::kVersion) : nullptr;
}

}  // namespace platform
