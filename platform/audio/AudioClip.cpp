#include "platform/audio/AudioClip.h"

#include <algorithm>

#include "platform/audio/AudioClipLibrary.h"

namespace platform {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      data_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(frequency, 1)),
      frames_(static_cast<int>(data_.size() / channels_)) {
  data_.resize(static_cast<size_t>(frames_) * channels_);  // drop a trailing half frame
}

bool FieldCodec<AudioClipHandle>::Load(const Json& j, AudioClipHandle& out, LoadContext& ctx) {
  if (j.is_null()) {
    out = nullptr;
    return true;
  }
  if (!j.is_string()) {
    ctx.Error("expected a sound clip name, got " + JsonTypeName(j));
    return false;
  }
  const std::string name = j.get<std::string>();
  AudioClipHandle clip = AudioClipLibrary::Get(name);
  if (!clip) {
    ctx.Error("unknown sound clip '" + name + "'");
    return false;
  }
  out = std::move(clip);
  return true;
}

}  // namespace platform
