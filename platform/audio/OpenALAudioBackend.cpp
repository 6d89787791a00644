#include "platform/audio/OpenALAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/core/Log.h"

namespace platform {
namespace {
constexpr float kMaxGain = 8.0f;  // one-shots may be played louder than 1

// OpenAL and the ALSA library it opens write their own lines to the console (ALSA's "Unknown PCM
// default" and friends on a machine without sound). The game says once what matters ("no sound
// device"), so both are quietened: OpenAL's log level is 0 unless ALSOFT_LOGLEVEL is set, and
// ALSA's error handler drops its lines. ALSA is looked up at run time, as OpenAL does, so the
// game neither needs it to build nor to run.
void DropAlsaLine(const char*, int, const char*, int, const char*, ...) {}

void QuietenAudioLibraries() {
  static bool done = false;
  if (done) return;
  done = true;
  setenv("ALSOFT_LOGLEVEL", "0", /*overwrite=*/0);
  using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(ErrorHandler);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;  // kept open: OpenAL's ALSA backend uses the same library
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(DropAlsaLine);
}

}  // namespace

std::unique_ptr<OpenALAudioBackend> OpenALAudioBackend::Open(std::string& error) {
  QuietenAudioLibraries();
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) {
    error = "no sound device could be opened";
    return nullptr;
  }
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (!context || !alcMakeContextCurrent(context)) {
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
    error = "the sound device gave no context";
    return nullptr;
  }
  return std::unique_ptr<OpenALAudioBackend>(new OpenALAudioBackend(device, context));
}

OpenALAudioBackend::OpenALAudioBackend(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  canDetectLoss_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect");
  // Roll-off and doppler are worked out by AudioSystem; OpenAL must not apply them again.
  alDistanceModel(AL_NONE);
  alDopplerFactor(0.0f);
  const char* deviceName = alcGetString(device_, ALC_DEVICE_SPECIFIER);
  Log::Info(std::string("audio: playing on ") + (deviceName ? deviceName : "the default device"));
}

OpenALAudioBackend::~OpenALAudioBackend() {
  for (auto& [id, voice] : voices_) {
    alSourceStop(voice.source);
    alDeleteSources(1, &voice.source);
  }
  if (!freeSources_.empty()) alDeleteSources(static_cast<ALsizei>(freeSources_.size()), freeSources_.data());
  for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned OpenALAudioBackend::BufferFor(const AudioClipHandle& clip) {
  if (auto it = buffers_.find(clip.get()); it != buffers_.end()) return it->second.id;
  ALuint id = 0;
  alGetError();
  alGenBuffers(1, &id);
  if (alGetError() != AL_NO_ERROR) return 0;
  const auto& data = clip->data();  // made now if the clip has not been heard before
  const bool stereo = clip->channels() == 2;
  alBufferData(id, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, data.data(),
               static_cast<ALsizei>(data.size() * sizeof(std::int16_t)), clip->frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &id);
    Log::Error("audio: the sound device refused clip '" + clip->name() + "'");
    return 0;
  }
  buffers_.emplace(clip.get(), Buffer{id, clip});
  return id;
}

void OpenALAudioBackend::Apply(unsigned source, const VoiceParams& p) {
  alSourcef(source, AL_GAIN, std::clamp(p.gain, 0.0f, kMaxGain));
  alSourcef(source, AL_PITCH, std::max(p.pitch, 1e-3f));
  alSourcei(source, AL_LOOPING, p.loop ? AL_TRUE : AL_FALSE);
  // OpenAL is right-handed with -z ahead; our frame has +z ahead.
  const Vector3 d = p.spatial ? p.direction : Vector3::zero();
  alSource3f(source, AL_POSITION, d.x, d.y, -d.z);
}

VoiceId OpenALAudioBackend::Start(const AudioClipHandle& clip, const VoiceParams& params, float offset) {
  if (!clip || clip->samples() == 0) return 0;
  const ALuint buffer = BufferFor(clip);
  if (!buffer) return 0;
  ALuint source = 0;
  if (!freeSources_.empty()) {
    source = freeSources_.back();
    freeSources_.pop_back();
  } else {
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) {
      if (!warnedNoSource_) Log::Warning("audio: the sound device has no free voice; sounds are dropped");
      warnedNoSource_ = true;
      return 0;
    }
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_MAX_GAIN, kMaxGain);
  }
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Apply(source, params);
  if (offset > 0) alSourcef(source, AL_SEC_OFFSET, std::fmod(offset, std::max(clip->length(), 1e-3f)));
  alSourcePlay(source);
  if (params.paused) alSourcePause(source);
  const VoiceId id = next_++;
  voices_.emplace(id, Voice{source, params.paused});
  return id;
}

void OpenALAudioBackend::Update(VoiceId voice, const VoiceParams& params) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  Apply(it->second.source, params);
  if (params.paused != it->second.paused) {
    ALint state = 0;
    alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
    if (params.paused && state == AL_PLAYING) alSourcePause(it->second.source);
    if (!params.paused && state == AL_PAUSED) alSourcePlay(it->second.source);
    it->second.paused = params.paused;
  }
}

void OpenALAudioBackend::Stop(VoiceId voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  alSourceStop(it->second.source);
  alSourcei(it->second.source, AL_BUFFER, 0);
  freeSources_.push_back(it->second.source);
  voices_.erase(it);
}

bool OpenALAudioBackend::IsActive(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  ALint state = 0;
  alGetSourcei(it->second.source, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING || state == AL_PAUSED;
}

float OpenALAudioBackend::Time(VoiceId voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return 0;
  ALfloat seconds = 0;
  alGetSourcef(it->second.source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenALAudioBackend::Seek(VoiceId voice, float seconds) {
  if (auto it = voices_.find(voice); it != voices_.end())
    alSourcef(it->second.source, AL_SEC_OFFSET, std::max(0.0f, seconds));
}

void OpenALAudioBackend::Advance(float) {
  if (!canDetectLoss_ || lost_) return;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
  if (!connected) lost_ = true;
}

}  // namespace platform
