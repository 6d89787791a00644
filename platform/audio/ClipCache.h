#pragma once
// Synthesised clips kept on disk, so that a windowed game makes each clip once per machine
// rather than at every start: <folder>/sounds/<name>-<version>.pcm16, the version being the
// synthesiser's (a new synthesiser never reads an older one's clips). A file holds a header
// (shape, version, checksum) and the 16-bit samples in this machine's byte order. Files are
// written to a temporary name and renamed into place, so a reader never sees half a file; a
// damaged or stale file is reported and the clip is made again.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace platform {

class ClipCache {
 public:
  ClipCache(std::filesystem::path folder, int version);

  // $XDG_CACHE_HOME/contrail when that is an absolute path, else ~/.cache/contrail; none
  // without a home.
  static std::optional<std::filesystem::path> DefaultFolder();

  // The saved samples of name in that shape, or none (missing, or damaged and reported).
  std::optional<AudioClip::Samples> Load(std::string_view name, const Synth::Shape& shape) const;
  // False, with a warning the first time, when the file cannot be written.
  bool Store(std::string_view name, const Synth::Shape& shape, const AudioClip::Samples& samples) const;
  std::filesystem::path PathOf(std::string_view name) const;

 private:
  std::filesystem::path folder_;
  int version_;
  mutable bool warnedStore_ = false;
};

}  // namespace platform
