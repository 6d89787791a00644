/*
 * Simulates voices as clocks without producing sound. Start, Seek and Advance all pass a voice's
 * new time through Wrap, which decides whether it runs on, loops or ends. An ended voice stays in
 * the map, inactive, until Stop erases it.
 */
#include "platform/audio/SilentAudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

// For a length of 2, time 5 becomes 1 when looping; otherwise it sets ended and gives 0. Reaching
// the length exactly counts as past it, and a clip of zero length ends even when looping.
double SilentAudioBackend::Wrap(double time, double length, bool loop, bool& ended) {
  ended = false;
  if (time < length) return time;
  if (loop && length > 0) return std::fmod(time, length);
  ended = true;
  return 0;
}

VoiceId SilentAudioBackend::Start(const AudioClipHandle& clip, const VoiceParams& params, float offset) {
  // Ids count from 1, so 0 can mean that no voice was started.
  if (!clip) return 0;
  Voice voice{clip, params, std::max(0.0f, offset), true};
  bool ended;
  voice.time = Wrap(voice.time, clip->length(), params.loop, ended);
  voice.active = !ended;
  const VoiceId id = next_++;
  voices_.emplace(id, std::move(voice));
  return id;
}

void SilentAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

void SilentAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool SilentAudioBackend::IsActive(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.active;
}

float SilentAudioBackend::Time(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it != voices_.end() && it->second.active ? static_cast<float>(it->second.time) : 0.0f;
}

void SilentAudioBackend::Seek(VoiceId voice, float seconds) {
  auto it = voices_.find(voice);
  // Seeking does not revive a voice that has ended.
  if (it == voices_.end() || !it->second.active) return;
  Voice& v = it->second;
  bool ended;
  v.time = Wrap(std::max(0.0f, seconds), v.clip->length(), v.params.loop, ended);
  if (ended) v.active = false;
}

void SilentAudioBackend::Advance(float seconds) {
  for (auto& [id, v] : voices_) {
    if (!v.active || v.params.paused) continue;
    bool ended;
    v.time = Wrap(v.time + static_cast<double>(seconds) * v.params.pitch, v.clip->length(), v.params.loop, ended);
    if (ended) v.active = false;
  }
}

}  // namespace platform
