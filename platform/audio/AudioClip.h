#pragma once
// A sound: PCM samples (float, interleaved, one or two channels) at a sample rate. Clips are
// immutable once made and shared through AudioClipHandle; scene files name them ("clip":
// "engine_jet") and AudioClipLibrary resolves the name.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/FieldCodec.h"

namespace platform {

class AudioClip {
 public:
  // samples are interleaved frames; channels is 1 or 2, frequency in Hz.
  AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  int samples() const { return frames_; }  // frames per channel
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / frequency_ : 0.0f; }
  const std::vector<float>& data() const { return data_; }

 private:
  std::string name_;
  std::vector<float> data_;
  int channels_;
  int frequency_;
  int frames_;
};

using AudioClipHandle = std::shared_ptr<const AudioClip>;

// A clip field is written as the clip's name, or null for none.
template <>
struct FieldCodec<AudioClipHandle> {
  static bool Load(const Json& j, AudioClipHandle& out, LoadContext& ctx);
  static void Clone(const AudioClipHandle& from, AudioClipHandle& to, const CloneContext&) { to = from; }
};

}  // namespace platform
