#pragma once
// A sound: 16-bit PCM samples (interleaved, one or two channels) at a sample rate. Clips are
// immutable once made and shared through AudioClipHandle; scene files name them ("clip":
// "engine_jet") and AudioClipLibrary resolves the name.
//
// A clip may be made with its shape only (channels, rate, frames) and a maker for its samples:
// the samples are then made on the first call of data(), so a clip that is never heard (every
// clip of a silent run) costs nothing but its length.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

class AudioClip {
 public:
  using Samples = std::vector<std::int16_t>;
  using Maker = std::function<Samples()>;

  // samples are interleaved frames; channels is 1 or 2, frequency in Hz.
  AudioClip(std::string name, Samples samples, int channels, int frequency);
  // Floats in [-1, 1], stored as 16-bit (values beyond are clipped).
  AudioClip(std::string name, const std::vector<float>& samples, int channels, int frequency);
  // Samples made by make() when first asked for; it must give frames * channels of them (a
  // maker that gives other counts is cut or padded with silence, and reported).
  AudioClip(std::string name, int channels, int frequency, int frames, Maker make);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return frames_; }  // frames per channel
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  // Makes the samples on the first call (safe from any thread).
  const Samples& data() const;
  bool made() const;  // the samples exist already

  static std::int16_t ToSample(float v);
  static float ToFloat(std::int16_t s) { return s / 32768.0f; }

 private:
  std::string name_;
  int channels_;
  int frequency_;
  int frames_;
  mutable Maker make_;
  mutable Samples data_;
  mutable std::once_flag once_;
  mutable std::atomic<bool> made_{false};
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

// A clip field is written as the clip's name, or null for none.
template <>
struct FieldCodec<AudioClipHandle> {
  static bool Load(const Json& j, AudioClipHandle& out, LoadContext& ctx);
  static void Clone(const AudioClipHandle& from, AudioClipHandle& to, const CloneContext&) { to = from; }
};

}  // namespace platform
