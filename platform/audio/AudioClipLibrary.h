#pragma once
// Clips by name. A WAV file content/sounds/<name>.wav wins; otherwise the clip is synthesised
// (Synth). Each clip is made once per process and shared afterwards.
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioClipLibrary {
 public:
  // Null (and a logged error for a broken file) when there is no clip of that name.
  static AudioClipHandle Get(std::string_view name);
  // Forgets the clips made so far (sources keep theirs), for a changed content folder.
  static void Clear();
};

}  // namespace platform
