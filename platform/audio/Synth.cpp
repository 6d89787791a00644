#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>

#include "platform/core/Random.h"

namespace platform {
namespace {

constexpr int R = Synth::kSampleRate;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2 * kPi;

using Samples = std::vector<float>;

// Clip lengths in seconds, for making the clips and for telling their length without making them.
constexpr double kWindSeconds = 4.0;
constexpr double kExplosionSeconds = 1.8;
constexpr double kLaserSeconds = 0.35;
constexpr double kClickSeconds = 0.05;
constexpr double kAlarmSeconds = 0.3;  // also its repeat interval
constexpr double kWaterSeconds = 1.2;
constexpr double kCoinSeconds = 0.45;
constexpr double kClapSeconds = 3.0;
constexpr double kMissileLaunchSeconds = 1.6;

size_t Frames(double seconds) { return static_cast<size_t>(std::llround(seconds * R)); }

// ---------------------------------------------------------------------------------------------
// Building blocks.

// One cycle of a waveform given by the amplitudes of its harmonics; read with linear
// interpolation, which is far cheaper than std::sin for the many voices of the tunes.
class Wavetable {
 public:
  static constexpr int kSize = 2048;
  static constexpr int kFractionBits = 21;  // 32 bits of phase less the 11 of the table index
  static constexpr std::uint32_t kFractionMask = (1u << kFractionBits) - 1;
  explicit Wavetable(std::initializer_list<float> harmonics) {
    for (int i = 0; i <= kSize; ++i) {
      double v = 0;
      int h = 1;
      for (float a : harmonics) v += a * std::sin(kTwoPi * h++ * i / kSize);
      table_[i] = static_cast<float>(v);
    }
  }
  // phase in cycles, any value.
  float operator()(double phase) const {
    double p = (phase - std::floor(phase)) * kSize;
    int i = static_cast<int>(p);
    float f = static_cast<float>(p - i);
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }
  // phase as a 32-bit fraction of a cycle, for oscillators that step a fixed amount per sample.
  float At(std::uint32_t phase) const {
    const std::uint32_t i = phase >> kFractionBits;
    const float f = static_cast<float>(phase & kFractionMask) * (1.0f / (1u << kFractionBits));
    return table_[i] + (table_[i + 1] - table_[i]) * f;
  }
  static std::uint32_t Step(double hertz) { return static_cast<std::uint32_t>(std::llround(hertz / R * 4294967296.0)); }
  static std::uint32_t Phase(double cycles) {
    return static_cast<std::uint32_t>(std::llround((cycles - std::floor(cycles)) * 4294967296.0) & 0xFFFFFFFFll);
  }

 private:
  std::array<float, kSize + 1> table_{};
};

const Wavetable& Sine() {
  static const Wavetable table({1.0f});
  return table;
}

// Phase of an integer frequency at sample i, exact, so that over a whole number of seconds the
// oscillator ends where it began.
double LoopPhase(long long hertz, size_t i) { return static_cast<double>((hertz * static_cast<long long>(i)) % R) / R; }

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : rng_(seed) {}
  float operator()() { return rng_.Range(-1.0f, 1.0f); }
  float Unit() { return rng_.Value(); }
  float Range(float a, float b) { return rng_.Range(a, b); }

 private:
  RandomSource rng_;
};

// Zero-delay state-variable filter: stable for any cutoff, cheap to sweep.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Svf(float cutoff = 1000, float q = 0.707f) { Set(cutoff, q); }
  void Set(float cutoff, float q) {
    const double g = std::tan(kPi * std::clamp(cutoff, 10.0f, R * 0.45f) / R);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  Out operator()(float x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
  }

 private:
  double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

// Runs a stateful filter around a loop twice and keeps the second pass: the state at the end
// of the loop is then the state it starts with, so the loop has no seam.
template <class Filter>
void AroundLoop(Samples& x, Filter&& filter) {
  for (size_t i = 0; i < x.size(); ++i) filter(i, x[i]);
  for (size_t i = 0; i < x.size(); ++i) x[i] = filter(i, x[i]);
}

void LowPassLoop(Samples& x, float cutoff) {
  Svf f(cutoff);
  AroundLoop(x, [&f](size_t, float v) { return f(v).low; });
}

void RemoveDcLoop(Samples& x) {
  Svf f(25.0f);
  AroundLoop(x, [&f](size_t, float v) { return f(v).high; });
}

void Normalise(Samples& x, float peak) {
  float m = 0;
  for (float v : x) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  const float g = peak / m;
  for (float& v : x) v *= g;
}

// Raised-cosine fades at both ends of a one-shot: it starts and ends at rest.
void Fade(Samples& x, double inSeconds, double outSeconds) {
  const size_t in = std::min(Frames(inSeconds), x.size()), out = std::min(Frames(outSeconds), x.size());
  for (size_t i = 0; i < in; ++i) x[i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / in));
  for (size_t i = 0; i < out; ++i) x[x.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(kPi * i / out));
  if (!x.empty()) x.front() = x.back() = 0;
}

// tanh, near enough, for a fraction of the cost.
float SoftClip(float x) {
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27 + x * x) / (27 + 9 * x * x);
}

float Attack(double t, double seconds) { return t >= seconds ? 1.0f : static_cast<float>(t / seconds); }

// Sum of harmonics h·f0 with amplitude amp(h) and a fixed random phase, exact over whole seconds.
void AddHarmonics(Samples& x, long long f0, int count, const std::function<float(int)>& amp, Noise& rng) {
  for (int h = 1; h <= count; ++h) {
    const float a = amp(h);
    const double phase = rng.Unit();
    for (size_t i = 0; i < x.size(); ++i) x[i] += a * Sine()(LoopPhase(f0 * h, i) + phase);
  }
}

// Slow swell 1 + Σ depth·sin(2π·f·t + phase) over integer frequencies, periodic over whole seconds.
float Wobble(size_t i, std::initializer_list<std::pair<int, float>> parts, double seconds = 1) {
  double v = 1;
  int k = 0;
  for (auto [cycles, depth] : parts) v += depth * Sine()(static_cast<double>(cycles) * i / (seconds * R) + 0.17 * ++k);
  return static_cast<float>(v);
}

double Midi(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// ---------------------------------------------------------------------------------------------
// Engine loops and wind: one or a few seconds, every component periodic over the loop.

Samples EnginePropeller() {
  Samples x(Frames(1.0), 0.0f);
  Noise rng(101);
  // Firing pulses at 38 Hz: a warm, buzzy stack of harmonics.
  AddHarmonics(x, 38, 40, [](int h) { return (h % 2 ? 1.0f : 0.6f) / std::pow(static_cast<float>(h), 0.9f); }, rng);
  for (size_t i = 0; i < x.size(); ++i) x[i] *= Wobble(i, {{3, 0.12f}, {7, 0.07f}});
  // The blades chopping the air.
  Samples whoosh(x.size());
  for (float& v : whoosh) v = rng();
  Svf band(700, 0.8f);
  AroundLoop(whoosh, [&band](size_t, float v) { return band(v).band; });
  for (size_t i = 0; i < x.size(); ++i) {
    const float chop = 0.5f + 0.5f * Sine()(LoopPhase(19, i));
    x[i] = 0.22f * x[i] + 0.9f * whoosh[i] * chop * chop;
  }
  LowPassLoop(x, 1600);
  RemoveDcLoop(x);
  Normalise(x, 0.8f);
  return x;
}

Samples EngineTurboprop() {
  Samples x(Frames(1.0), 0.0f);
  Noise rng(202);
  AddHarmonics(x, 52, 24, [](int h) { return 1.0f / std::pow(static_cast<float>(h), 1.3f); }, rng);
  for (size_t i = 0; i < x.size(); ++i) x[i] *= 0.5f * Wobble(i, {{4, 0.1f}, {9, 0.05f}});
  Samples hiss(x.size());
  for (float& v : hiss) v = rng();
  Svf band(2400, 1.2f);
  AroundLoop(hiss, [&band](size_t, float v) { return band(v).band; });
  for (size_t i = 0; i < x.size(); ++i) {
    // Turbine whine with a slight waver (integer rates keep it periodic).
    const double t = static_cast<double>(i) / R;
    const double vibrato = 0.8 * std::sin(kTwoPi * 5 * t);
    const float whine = static_cast<float>(0.16 * std::sin(kTwoPi * 1150 * t + vibrato) +
                                           0.06 * std::sin(kTwoPi * 2300 * t + 2 * vibrato));
    x[i] += whine + 0.5f * hiss[i];
  }
  LowPassLoop(x, 5000);
  RemoveDcLoop(x);
  Normalise(x, 0.8f);
  return x;
}

Samples EngineJet() {
  Samples x(Frames(1.0));
  Noise rng(303);
  for (float& v : x) v = rng();
  Samples roar = x, hiss = x;
  Svf low1(700), low2(700), band(1900, 0.9f);
  AroundLoop(roar, [&](size_t, float v) { return low2(low1(v).low).low; });
  AroundLoop(hiss, [&](size_t, float v) { return band(v).band; });
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const float whine = static_cast<float>(0.025 * std::sin(kTwoPi * 3100 * t) + 0.03 * std::sin(kTwoPi * 1550 * t));
    x[i] = (1.4f * roar[i] + 0.35f * hiss[i]) * Wobble(i, {{4, 0.08f}, {11, 0.04f}}) + whine;
  }
  RemoveDcLoop(x);
  Normalise(x, 0.8f);
  return x;
}

Samples Wind() {
  constexpr double kLoop = kWindSeconds;
  Samples x(Frames(kLoop));
  Noise rng(404);
  for (float& v : x) v = rng();
  Samples body = x;
  Svf howl(600, 2.0f), low(250);
  AroundLoop(x, [&howl](size_t i, float v) {
    // The howl's pitch drifts with the gusts (changes every 32 samples, the same on both passes).
    if (i % 32 == 0) {
      const double t = i / (kLoop * R);
      howl.Set(static_cast<float>(520 + 260 * std::sin(kTwoPi * 2 * t) + 120 * std::sin(kTwoPi * 5 * t + 1)), 2.0f);
    }
    return howl(v).band;
  });
  AroundLoop(body, [&low](size_t, float v) { return low(v).low; });
  for (size_t i = 0; i < x.size(); ++i) {
    const float gust = Wobble(i, {{2, 0.3f}, {3, 0.15f}}, kLoop);
    x[i] = (x[i] + 1.2f * body[i]) * gust;
  }
  RemoveDcLoop(x);
  Normalise(x, 0.7f);
  return x;
}

// ---------------------------------------------------------------------------------------------
// One-shots.

Samples Explosion() {
  Samples x(Frames(kExplosionSeconds));
  Noise rng(505);
  Svf rumble;
  double thumpPhase = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    if (i % 16 == 0) rumble.Set(static_cast<float>(150 + 4800 * std::exp(-t / 0.18)), 0.9f);
    const float env = Attack(t, 0.004) * static_cast<float>(std::exp(-t / 0.32) + 0.3 * std::exp(-t / 0.9));
    thumpPhase += (35 + 40 * std::exp(-t / 0.15)) / R;
    const float thump = 0.9f * static_cast<float>(std::exp(-t / 0.25)) * Sine()(thumpPhase);
    x[i] = rumble(rng()).low * 1.6f * env + thump * Attack(t, 0.003);
  }
  // Debris crackling in the first half second.
  for (int c = 0; c < 28; ++c) {
    const size_t start = Frames(rng.Range(0.04f, 0.8f));
    const float amp = rng.Range(0.1f, 0.35f) * static_cast<float>(std::exp(-static_cast<double>(start) / R / 0.4));
    for (size_t k = 0; k < Frames(0.006) && start + k < x.size(); ++k)
      x[start + k] += amp * rng() * static_cast<float>(std::exp(-static_cast<double>(k) / (0.0015 * R)));
  }
  for (float& v : x) v = std::tanh(1.4f * v);
  Fade(x, 0.002, 0.05);
  Normalise(x, 0.9f);
  return x;
}

Samples Laser() {
  Samples x(Frames(kLaserSeconds));
  double phase = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    phase += (300 + 1500 * std::exp(-t / 0.07)) / R;
    const float tone = Sine()(phase) + 0.3f * Sine()(3 * phase) + 0.12f * Sine()(5 * phase);
    x[i] = tone * Attack(t, 0.002) * static_cast<float>(std::exp(-t / 0.11));
  }
  Fade(x, 0.001, 0.03);
  Normalise(x, 0.7f);
  return x;
}

Samples Click() {
  Samples x(Frames(kClickSeconds));
  Noise rng(606);
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    x[i] = static_cast<float>(std::sin(kTwoPi * 1500 * t) * std::exp(-t / 0.006) +
                              0.5 * std::sin(kTwoPi * 2400 * t) * std::exp(-t / 0.003)) +
           0.3f * rng() * static_cast<float>(std::exp(-t / 0.0015));
  }
  Fade(x, 0.0005, 0.01);
  Normalise(x, 0.6f);
  return x;
}

// Two soft square-ish beeps; 0.3 s, the alarm's repeat interval.
Samples Alarm() {
  Samples x(Frames(kAlarmSeconds));
  const size_t half = x.size() / 2;
  for (size_t i = 0; i < x.size(); ++i) {
    const bool first = i < half;
    const double local = static_cast<double>(first ? i : i - half) / R;
    const double phase = (first ? 880.0 : 660.0) * local;
    const float tone = Sine()(phase) + Sine()(3 * phase) / 3 + Sine()(5 * phase) / 6;
    const double edge = std::min(local, static_cast<double>(half) / R - local);
    x[i] = tone * static_cast<float>(std::min(1.0, edge / 0.006));
  }
  Fade(x, 0.001, 0.002);
  Normalise(x, 0.6f);
  return x;
}

Samples Water() {
  Samples x(Frames(kWaterSeconds));
  Noise rng(707);
  Svf splash(2000, 0.5f), low(400);
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    const float n = rng();
    x[i] = Attack(t, 0.01) * (splash(n).band * 1.3f * static_cast<float>(std::exp(-t / 0.18)) +
                              low(n).low * 0.8f * static_cast<float>(std::exp(-t / 0.3)));
  }
  // Bubbles: short rising chirps.
  for (int b = 0; b < 14; ++b) {
    const size_t start = Frames(rng.Range(0.05f, 0.9f));
    const double f0 = rng.Range(400, 1200);
    const float amp = rng.Range(0.1f, 0.25f);
    double phase = 0;
    for (size_t k = 0; k < Frames(0.08) && start + k < x.size(); ++k) {
      const double t = static_cast<double>(k) / R;
      phase += f0 * (1 + 1.5 * t / 0.06) / R;
      x[start + k] += amp * Sine()(phase) * Attack(t, 0.002) * static_cast<float>(std::exp(-t / 0.03));
    }
  }
  Fade(x, 0.002, 0.1);
  Normalise(x, 0.8f);
  return x;
}

// Two bell notes, B5 then E6.
Samples Coin() {
  Samples x(Frames(kCoinSeconds));
  const Wavetable bell({1.0f, 0.3f, 0.1f});
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    float v = bell(Midi(83) * t) * Attack(t, 0.002) * static_cast<float>(std::exp(-t / 0.05));
    if (t >= 0.08) {
      const double u = t - 0.08;
      v += bell(Midi(88) * u) * Attack(u, 0.002) * static_cast<float>(std::exp(-u / 0.12));
    }
    x[i] = v;
  }
  Fade(x, 0.001, 0.05);
  Normalise(x, 0.6f);
  return x;
}

// Applause: many hand claps, thickening and thinning out.
Samples Clap() {
  constexpr double kLength = kClapSeconds;
  Samples x(Frames(kLength), 0.0f);
  Noise rng(808);
  for (double t = 0.02; t < kLength - 0.1;) {
    const double density = 45 * std::min({1.0, t / 0.3, (kLength - 0.1 - t) / 1.0});
    t += -std::log(std::max(1e-4f, rng.Unit())) / std::max(density, 4.0);
    const size_t start = Frames(t);
    Svf tone(rng.Range(900, 2200), 1.2f);
    const float amp = rng.Range(0.4f, 1.0f) * static_cast<float>(std::min(1.0, density / 20));
    for (size_t k = 0; k < Frames(0.02) && start + k < x.size(); ++k) {
      const double u = static_cast<double>(k) / R;
      x[start + k] += amp * tone(rng()).band * Attack(u, 0.0005) * static_cast<float>(std::exp(-u / 0.004));
    }
  }
  Fade(x, 0.01, 0.3);
  Normalise(x, 0.7f);
  return x;
}

Samples MissileLaunch() {
  constexpr double kLength = kMissileLaunchSeconds;
  Samples x(Frames(kLength));
  Noise rng(909);
  Svf whoosh, rumble(200);
  double thumpPhase = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    const double t = static_cast<double>(i) / R;
    if (i % 16 == 0) whoosh.Set(static_cast<float>(400 + 2200 * (1 - std::exp(-t / 0.5))), 1.2f);
    const double rest = 1 - t / kLength;
    const float n = rng();
    thumpPhase += (40 + 50 * std::exp(-t / 0.05)) / R;
    x[i] = whoosh(n).band * 1.4f * Attack(t, 0.04) * static_cast<float>(std::pow(rest, 1.5)) +
           rumble(n).low * 0.8f * static_cast<float>(rest * rest) +
           0.7f * Sine()(thumpPhase) * static_cast<float>(std::exp(-t / 0.08));
  }
  Fade(x, 0.002, 0.1);
  Normalise(x, 0.8f);
  return x;
}

// ---------------------------------------------------------------------------------------------
// Tunes: a pentatonic arpeggio over a pad and a soft bass, rendered around the loop so that
// notes ringing past the end sound at the start.

class Loop {
 public:
  Loop(double beats, double bpm) : samplesPerBeat_(60.0 * R / bpm), frames_(static_cast<size_t>(std::llround(beats * samplesPerBeat_))) {
    left_.assign(frames_, 0.0f);
    right_.assign(frames_, 0.0f);
  }
  size_t frames() const { return frames_; }
  size_t At(double beat) const { return static_cast<size_t>(std::llround(beat * samplesPerBeat_)); }
  double BeatSeconds() const { return samplesPerBeat_ / R; }

  // pan 0 left .. 1 right, equal power.
  struct Pan {
    explicit Pan(float pan) : left(static_cast<float>(std::cos(pan * kPi / 2))), right(static_cast<float>(std::sin(pan * kPi / 2))) {}
    float left, right;
  };
  void Add(size_t i, float v, const Pan& pan) {
    while (i >= frames_) i -= frames_;
    left_[i] += v * pan.left;
    right_[i] += v * pan.right;
  }
  // A mono signal starting at sample start, wrapping round the loop.
  void Add(size_t start, const Samples& mono, const Pan& pan, float gain = 1) {
    size_t i = start % frames_;
    const float gl = gain * pan.left, gr = gain * pan.right;
    for (size_t k = 0; k < mono.size();) {
      const size_t n = std::min(mono.size() - k, frames_ - i);
      float* l = left_.data() + i;
      float* r = right_.data() + i;
      const float* m = mono.data() + k;
      for (size_t j = 0; j < n; ++j) {
        l[j] += m[j] * gl;
        r[j] += m[j] * gr;
      }
      k += n;
      i = 0;
    }
  }
  void Mix(const Loop& other, float gain) {
    for (size_t i = 0; i < frames_; ++i) {
      left_[i] += gain * other.left_[i];
      right_[i] += gain * other.right_[i];
    }
  }
  // Ping-pong echo, around the loop.
  void Echo(double delayBeats, float feedback) {
    const size_t d = At(delayBeats);
    Samples l = left_, r = right_;
    Samples wetL(frames_, 0.0f), wetR(frames_, 0.0f);
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < frames_; ++i) {
        const size_t j = i >= d ? i - d : i + frames_ - d;
        wetL[i] = feedback * (r[j] + wetR[j]);
        wetR[i] = feedback * (l[j] + wetL[j]);
      }
    for (size_t i = 0; i < frames_; ++i) {
      left_[i] += wetL[i];
      right_[i] += wetR[i];
    }
  }
  // Every voice is a tone without offset, so no DC filter is needed; peaks are rounded off.
  Samples Interleaved(float peak) {
    Samples out(frames_ * 2);
    for (size_t i = 0; i < frames_; ++i) {
      out[2 * i] = SoftClip(left_[i]);
      out[2 * i + 1] = SoftClip(right_[i]);
    }
    Normalise(out, peak);
    return out;
  }

 private:
  double samplesPerBeat_;
  size_t frames_;
  Samples left_, right_;
};

// A plucked note of unit strength, ringing out over a few decay times.
Samples Pluck(double hertz, double decay, const Wavetable& wave) {
  Samples voice(Frames(decay * 3.5));
  const size_t attack = Frames(0.004);
  const double fall = std::exp(-1.0 / (decay * R));
  const std::uint32_t step = Wavetable::Step(hertz);
  std::uint32_t phase = 0;
  double env = 1;
  for (size_t k = 0; k < voice.size(); ++k, env *= fall, phase += step) {
    const float rise = k < attack ? static_cast<float>(k) / attack : 1.0f;
    voice[k] = static_cast<float>(env) * rise * wave.At(phase);
  }
  Fade(voice, 0, 0.01);
  return voice;
}

// A chord held for holdSeconds with slow swells in and out: two detuned voices per note, one
// for each side.
std::array<Samples, 2> Pad(double holdSeconds, const std::vector<int>& notes, float amp, const Wavetable& wave) {
  const double attack = 1.2, release = 1.6;
  std::vector<float> envelope(Frames(holdSeconds + release));
  for (size_t k = 0; k < envelope.size(); ++k) {
    const double t = static_cast<double>(k) / R;
    double env = t < attack ? std::sin(kPi / 2 * t / attack) : 1.0;
    if (t > holdSeconds) env *= std::cos(kPi / 2 * std::min(1.0, (t - holdSeconds) / release));
    envelope[k] = amp * static_cast<float>(env * env);
  }
  static constexpr std::array<double, 2> kDetune = {-0.002, 0.002};
  std::array<Samples, 2> sides;
  for (size_t v = 0; v < sides.size(); ++v) {
    Samples& voice = sides[v];
    voice.assign(envelope.size(), 0.0f);
    for (int note : notes) {
      const std::uint32_t step = Wavetable::Step(Midi(note) * (1 + kDetune[v]));
      std::uint32_t phase = Wavetable::Phase(0.31 * note + 0.5 * v);
      for (size_t k = 0; k < voice.size(); ++k, phase += step) voice[k] += wave.At(phase);
    }
    for (size_t k = 0; k < voice.size(); ++k) voice[k] *= envelope[k];
  }
  return sides;
}

struct Tune {
  double bpm;
  int bars;
  std::vector<std::vector<int>> pads;     // one chord per two bars, repeated
  std::vector<int> bass;                  // root per chord
  std::vector<std::vector<int>> ladders;  // arpeggio notes per chord, low to high
  std::vector<int> pattern;               // ladder steps per eighth note
  std::uint64_t seed;
  bool drums;
};

Samples Render(const Tune& tune) {
  const double beats = tune.bars * 4.0;
  Loop pad(beats, tune.bpm), arp(beats, tune.bpm), rest(beats, tune.bpm);
  const Wavetable padWave({1.0f, 0.35f, 0.12f, 0.05f});
  const Wavetable pluckWave({1.0f, 0.25f, 0.1f, 0.04f});
  const Wavetable bassWave({1.0f, 0.2f, 0.05f});
  Noise rng(tune.seed);
  // Chords and notes recur, so each is rendered once and mixed in where it sounds.
  std::map<size_t, std::array<Samples, 2>> pads;
  std::map<int, Samples> plucks, basses;
  const Loop::Pan left(0.25f), right(0.75f), centre(0.5f), leftish(0.35f), rightish(0.65f);
  // A soft kick on the strong beats and a light hat between the beats, in a few variants.
  Samples kick(Frames(0.3));
  double kickPhase = 0;
  for (size_t k = 0; k < kick.size(); ++k) {
    const double t = static_cast<double>(k) / R;
    kickPhase += (45 + 65 * std::exp(-t / 0.03)) / R;
    kick[k] = 0.3f * Sine()(kickPhase) * static_cast<float>(std::exp(-t / 0.12));
  }
  Fade(kick, 0, 0.02);
  std::array<Samples, 4> hats;
  for (Samples& hat : hats) {
    hat.resize(Frames(0.05));
    Svf filter(7000, 0.8f);
    for (size_t k = 0; k < hat.size(); ++k)
      hat[k] = 0.05f * filter(rng()).high * static_cast<float>(std::exp(-static_cast<double>(k) / R / 0.015));
    Fade(hat, 0, 0.005);
  }
  const int chords = tune.bars / 2;
  for (int c = 0; c < chords; ++c) {
    const size_t chord = static_cast<size_t>(c) % tune.pads.size();
    const double beat = c * 8.0;
    auto padIt = pads.find(chord);
    if (padIt == pads.end()) padIt = pads.emplace(chord, Pad(8 * pad.BeatSeconds(), tune.pads[chord], 0.065f, padWave)).first;
    pad.Add(pad.At(beat), padIt->second[0], left);
    pad.Add(pad.At(beat), padIt->second[1], right);
    const int root = tune.bass[chord];
    auto bassIt = basses.find(root);
    if (bassIt == basses.end()) bassIt = basses.emplace(root, Pluck(Midi(root), 0.5, bassWave)).first;
    for (int b = 0; b < 8; b += 2) rest.Add(rest.At(beat + b), bassIt->second, centre, b == 0 ? 0.35f : 0.25f);
    const auto& ladder = tune.ladders[chord];
    for (int e = 0; e < 16; ++e) {
      const bool downbeat = e % 4 == 0;
      if (!downbeat && rng.Unit() < 0.12f) continue;  // a breath now and then
      int step = tune.pattern[static_cast<size_t>(e) % tune.pattern.size()];
      if (c % 2 == 1 && e >= 12) step = std::min(step + 1, static_cast<int>(ladder.size()) - 1);  // lift at phrase ends
      const float amp = (downbeat ? 0.22f : 0.16f) * rng.Range(0.85f, 1.0f);
      const int note = ladder[static_cast<size_t>(step)];
      auto pluckIt = plucks.find(note);
      if (pluckIt == plucks.end()) pluckIt = plucks.emplace(note, Pluck(Midi(note), 0.35, pluckWave)).first;
      arp.Add(arp.At(beat + e * 0.5), pluckIt->second, e % 2 ? rightish : leftish, amp);
    }
    if (tune.drums) {
      for (int b = 0; b < 8; ++b) {
        if (b % 2 == 0) rest.Add(rest.At(beat + b), kick, centre);
        rest.Add(rest.At(beat + b + 0.5), hats[static_cast<size_t>(c * 8 + b) % hats.size()], rightish);
      }
    }
  }
  arp.Echo(0.75, 0.3f);
  rest.Mix(pad, 1.0f);
  rest.Mix(arp, 1.0f);
  return rest.Interleaved(0.7f);
}

// As Loop counts them.
size_t TuneFrames(const Tune& tune) { return static_cast<size_t>(std::llround(tune.bars * 4.0 * (60.0 * R / tune.bpm))); }

// C major pentatonic, calm: C, Am, F, G at 72 beats per minute, 26.7 s.
const Tune& MenuTune() {
  static const Tune tune{72,
                         8,
                         {{60, 64, 67, 74}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 62, 67, 69}},
                         {48, 45, 41, 43},
                         {{72, 74, 76, 79, 84}, {69, 72, 76, 79, 81}, {69, 72, 74, 76, 81}, {67, 69, 74, 79, 81}},
                         {0, 2, 1, 3, 2, 4, 3, 1},
                         11,
                         false};
  return tune;
}

// D major pentatonic, brighter with a light beat: D, Bm, G, A at 120 beats per minute, 32 s.
const Tune& PlayTune() {
  static const Tune tune{120,
                         16,
                         {{62, 66, 69, 76}, {59, 62, 66, 69}, {55, 62, 66, 71}, {57, 64, 69, 71}},
                         {50, 47, 43, 45},
                         {{74, 78, 81, 83, 86}, {71, 74, 78, 81, 83}, {71, 74, 76, 78, 83}, {69, 71, 76, 81, 83}},
                         {0, 1, 2, 4, 3, 2, 1, 2},
                         22,
                         true};
  return tune;
}

// How long each clip is, known without making it: a clip's length is read long before (and
// often without) its samples.
struct Recipe {
  Samples (*make)();
  size_t (*frames)();
  int channels;
  bool loop;
};

const std::map<std::string, Recipe, std::less<>>& Recipes() {
  static const std::map<std::string, Recipe, std::less<>> recipes = {
      {"engine_propeller", {EnginePropeller, [] { return Frames(1.0); }, 1, true}},
      {"engine_turboprop", {EngineTurboprop, [] { return Frames(1.0); }, 1, true}},
      {"engine_jet", {EngineJet, [] { return Frames(1.0); }, 1, true}},
      {"wind", {Wind, [] { return Frames(kWindSeconds); }, 1, true}},
      {"explosion", {Explosion, [] { return Frames(kExplosionSeconds); }, 1, false}},
      {"laser", {Laser, [] { return Frames(kLaserSeconds); }, 1, false}},
      {"click", {Click, [] { return Frames(kClickSeconds); }, 1, false}},
      {"alarm", {Alarm, [] { return Frames(kAlarmSeconds); }, 1, false}},
      {"water", {Water, [] { return Frames(kWaterSeconds); }, 1, false}},
      {"coin", {Coin, [] { return Frames(kCoinSeconds); }, 1, false}},
      {"clap", {Clap, [] { return Frames(kClapSeconds); }, 1, false}},
      {"missile_launch", {MissileLaunch, [] { return Frames(kMissileLaunchSeconds); }, 1, false}},
      {"music_menu", {[] { return Render(MenuTune()); }, [] { return TuneFrames(MenuTune()); }, 2, true}},
      {"music_play", {[] { return Render(PlayTune()); }, [] { return TuneFrames(PlayTune()); }, 2, true}},
  };
  return recipes;
}

}  // namespace

AudioClip::Samples Synth::Render(std::string_view name) {
  const auto& recipes = Recipes();
  auto it = recipes.find(name);
  if (it == recipes.end()) return {};
  const Samples floats = it->second.make();
  AudioClip::Samples out(floats.size());
  for (size_t i = 0; i < floats.size(); ++i) out[i] = AudioClip::ToSample(floats[i]);
  return out;
}

std::optional<Synth::Shape> Synth::ShapeOf(std::string_view name) {
  auto it = Recipes().find(name);
  if (it == Recipes().end()) return std::nullopt;
  return Shape{it->second.channels, kSampleRate, static_cast<int>(it->second.frames())};
}

AudioClipHandle Synth::Make(std::string_view name) {
  const auto shape = ShapeOf(name);
  if (!shape) return nullptr;
  return std::make_shared<const AudioClip>(std::string(name), shape->channels, shape->frequency, shape->frames,
                                           [key = std::string(name)] { return Render(key); });
}

const std::vector<std::string>& Synth::Names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, recipe] : Recipes()) out.push_back(name);
    return out;
  }();
  return names;
}

bool Synth::IsLoop(std::string_view name) {
  auto it = Recipes().find(name);
  return it != Recipes().end() && it->second.loop;
}

}  // namespace platform
