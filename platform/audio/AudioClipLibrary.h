#pragma once
// Clips by name. A WAV file content/sounds/<name>.wav wins; otherwise the clip is synthesised
// (Synth) when it is first heard. Each clip is made once per process and shared afterwards;
// with a disk cache (the windowed game) synthesised clips are also saved and read back by
// later runs.
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipLibrary {
 public:
  // Null (and a logged error for a broken file) when there is no clip of that name.
  static AudioClipHandle Get(std::string_view name);
  // Forgets the clips made so far (sources keep theirs), for a changed content folder.
  static void Clear();
  // Forgets the clips no source holds (short of memory); they are made again when next heard.
  static void Trim();
  // Saves synthesised clips under folder (ClipCache) from now on; none (the default) keeps
  // them in memory only. Clips handed out before keep how they were made.
  static void UseDiskCache(std::optional<std::filesystem::path> folder);
};

}  // namespace platform
