#pragma once
// The game's sounds, made from code when first heard, so the repository holds no recordings.
// Every clip comes out the same each time (fixed seeds, no clock). Loops (the engines, wind and
// both tunes) are periodic across their ends: filters run around the loop and notes that ring
// past the end carry on at the start, so a looping source has no seam.
//
//   engine_propeller, engine_turboprop, engine_jet, wind   loops
//   explosion, laser, click, alarm, water, coin, clap, missile_launch   one-shots
//   music_menu, music_play   loopable tunes, stereo
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class Synth {
 public:
  static constexpr int kSampleRate = 22050;
  // Raise whenever any clip would come out differently: saved copies of older clips are then
  // made again.
  static constexpr int kVersion = 1;

  struct Shape {
    int channels;
    int frequency;
    int frames;
  };

  // A clip whose samples are made on its first data(), or null for a name Synth does not know.
  static AudioClipHandle Make(std::string_view name);
  // The samples of a clip, made now (empty for an unknown name).
  static AudioClip::Samples Render(std::string_view name);
  static std::optional<Shape> ShapeOf(std::string_view name);
  static const std::vector<std::string>& Names();
  static bool IsLoop(std::string_view name);
};

}  // namespace platform
