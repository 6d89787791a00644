/*
 * Holds a clip's samples, either given at construction or made by a function on the first call of
 * data(), and resolves clip names in scene data. The shape (channels, rate, frames) is fixed by
 * the constructors, and data() makes the samples fit it. `once_` guards the making across threads,
 * while `made_` lets others ask about it without starting it.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

AudioClip::Samples ToSamples(const std::vector<float>& floats) {
  AudioClip::Samples out(floats.size());
  for (size_t i = 0; i < floats.size(); ++i) out[i] = AudioClip::ToSample(floats[i]);
  return out;
}

}  // namespace

// Scaling by 32768 makes 1.0 one step too large, so it is clamped to 32767, while -1.0 fits as
// -32768 and 0.5 becomes 16384. NaN has no meaningful rounding and becomes silence.
std::int16_t AudioClip::ToSample(float v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int16_t>(std::clamp<long>(std::lround(v * 32768.0f), -32768, 32767));
}

// `frames_` is declared before `data_`, so the size is read before the samples are moved away.
// Five samples in two channels give 2 frames, and the fifth sample is dropped.
AudioClip::AudioClip(std::string name, Samples samples, int channels, int frequency)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(frequency, 1)),
      frames_(static_cast<int>(samples.size() / channels_)),
      data_(std::move(samples)) {
  data_.resize(static_cast<size_t>(frames_) * channels_);  // drop a trailing half frame
  made_ = true;
  // Uses up the flag, so that data() goes straight to the stored samples.
  std::call_once(once_, [] {});
}

AudioClip::AudioClip(std::string name, const std::vector<float>& samples, int channels, int frequency)
    : AudioClip(std::move(name), ToSamples(samples), channels, frequency) {}

AudioClip::AudioClip(std::string name, int channels, int frequency, int frames, Maker make)
    : name_(std::move(name)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(frequency, 1)),
      frames_(std::max(frames, 0)),
      make_(std::move(make)) {}

const AudioClip::Samples& AudioClip::data() const {
  // Concurrent callers wait here until the samples are complete. If the maker throws, the flag
  // stays unused and the next call tries again.
  std::call_once(once_, [this] {
    if (make_) data_ = make_();
    // Releases whatever the maker captured, such as a shared disk cache.
    make_ = nullptr;
    const size_t expected = static_cast<size_t>(frames_) * channels_;
    if (data_.size() != expected) {
      Log::Error("sound clip '" + name_ + "' was made with " + std::to_string(data_.size()) + " samples, not " +
                 std::to_string(expected));
      data_.resize(expected, 0);
    }
    made_ = true;
  });
  return data_;
}

bool AudioClip::made() const { return made_; }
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
  // On failure `out` keeps its former value; only an explicit null clears it.
  if (!clip) {
    ctx.Error("unknown sound clip '" + name + "'");
    return false;
  }
  out = std::move(clip);
  return true;
}

}  // namespace platform
