// What the sound device really plays, recorded by OpenAL Soft's wave driver and measured with
// sox. OpenAL reads its configuration once per process, so each recording runs in a child
// process of its own with its own configuration; this process never touches OpenAL.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <thread>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

// Records a propeller loop through a real OpenAL device under several settings and compares the
// resulting wave files. The parent process forks one child per recording, waits for all of them,
// then runs sox on the files and reads numbers from its reports. Children report only through
// their exit codes, since a failed expectation in a child would not reach the parent's test
// result. A separate test blocks every driver and checks that the silent fallback still tracks
// when a sound plays and ends.
constexpr int kNoDevice = 2;

// Forks; the child runs body and exits with its result, the parent gets the pid.
pid_t Spawn(const std::function<int()>& body) {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    Log::SetMinimumLevel(LogLevel::Warning);
    const int code = body();
    // _exit skips the usual flushing and exit handlers, which keeps the child from running the
    // test program's own shutdown, so output has to be flushed by hand.
    std::fflush(nullptr);
    _exit(code);
  }
  return pid;
}

// Returns the child's exit code, or -1 if the fork or the wait failed or a signal ended the child,
// so a crash cannot pass for success.
int Wait(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Error output is merged in because sox writes its stat report there. If the command cannot be
// started, the result is empty.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
    pclose(p);
  }
  return out;
}

// A value from the report of `sox ... stat`, e.g. "Rough   frequency:   311".
double SoxStat(const std::string& report, const std::string& label) {
  const auto at = report.find(label);
  // A missing label gives -1, which no real amplitude or frequency can be, so callers can tell it
  // from a measured zero.
  if (at == std::string::npos) return -1;
  const auto colon = report.find(':', at);
  return colon == std::string::npos ? -1 : std::atof(report.c_str() + colon + 1);
}

// The table of takes fills these fields by position, so their order matters: {1, 1, false, true}
// sets onTheRight.
struct Take {
  float pitch = 1;
  float volume = 1;
  bool mute = false;
  bool onTheRight = false;  // a 3-D source to the right of a turned listener
};

class DeviceOutput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string pattern = (std::filesystem::temp_directory_path() / "contrail-wave-XXXXXX").string();
    // On failure dir_ stays empty, which makes the recording test skip and leaves the teardown
    // nothing to remove.
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  static void TearDownTestSuite() {
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  static std::string Path(const std::string& name) { return dir_ + "/" + name; }

  // Plays the propeller loop for about 0.6 s into name.wav. In the child: returns 0, or
  // kNoDevice when the wave driver did not open.
  static int Record(const std::string& name, const Take& take, const std::function<int(AudioSystem&, AudioSource&)>& after) {
    {
      // The inner block closes the file, so the configuration is on disk before OpenAL reads it.
      std::ofstream conf(Path(name + ".conf"));
      conf << "[general]\ndrivers=wave\nchannels=stereo\nfrequency=44100\ndither=false\n[wave]\nfile=" << Path(name + ".wav")
           << "\n";
    }
    setenv("ALSOFT_CONF", Path(name + ".conf").c_str(), 1);
    // This variable would override the driver named in the configuration file.
    unsetenv("ALSOFT_DRIVERS");
    // Declared outside the engine's block so that it outlives the engine, which is given its
    // address.
    AudioSystem audio(AudioOutput::Device);
    if (audio.silent()) return kNoDevice;
    int result = 0;
    {
      Engine engine;
      engine.AddModule(&audio);
      GameObject* ears = engine.activeScene().CreateObject("Camera");
      ears->AddComponent<AudioListener>();
      GameObject* craft = engine.activeScene().CreateObject("Craft");
      auto* source = craft->AddComponent<AudioSource>();
      source->clip = AudioClipLibrary::Get("engine_propeller");
      source->loop = true;
      source->pitch = take.pitch;
      source->volume = take.volume;
      source->mute = take.mute;
      if (take.onTheRight) {
        ears->transform().SetEulerAngles({0, 90, 0});
        // The listener is turned a quarter circle, so its right is not the world's right. A mix
        // that ignored the turn would put the sound in front or behind, not to one side.
        craft->transform().SetPosition(ears->transform().right() * 10.0f);
        source->spatialBlend = 1;
      }
      source->Play();
      for (int frame = 0; frame < 36; ++frame) {
        engine.RunFrame(1 / 60.0f);
        // The device plays in real time while RunFrame only advances the engine, so each frame
        // also waits 1/60 s: 36 frames make about 0.6 s of recording.
        std::this_thread::sleep_for(std::chrono::microseconds(16667));
      }
      // Called while the engine and the source still exist, and skipped when no function was
      // given.
      if (after) result = after(audio, *source);
    }
    return result;
  }

  static std::string dir_;
};
std::string DeviceOutput::dir_;

// Moving from the device to the silent backend mid-play keeps the loop going at its place.
int CarriesOnSilently(AudioSystem& audio, AudioSource& source) {
  const float before = source.time();
  audio.UseSilentBackend();
  if (!audio.silent() || !source.isPlaying() || std::fabs(source.time() - before) > 0.05f) {
    std::fprintf(stderr, "switch lost the loop: %f then %f\n", before, source.time());
    return 3;
  }
  // No sleep is needed here, as the silent backend advances with the frames: 6 * 0.05 = 0.3 s,
  // wrapped at the clip's length in case the loop restarts.
  for (int frame = 0; frame < 6; ++frame) Engine::Current().RunFrame(0.05f);
  const float expected = std::fmod(before + 0.3f, source.clip->length());
  return std::fabs(source.time() - expected) < 0.06f ? 0 : 4;
}

TEST_F(DeviceOutput, RecordingShowsPitchVolumeAndSide) {
  if (dir_.empty()) GTEST_SKIP() << "no scratch folder";
  if (Shell("command -v sox").empty())
    GTEST_SKIP() << "sox is not installed (tools/install-deps.sh installs it); the recordings cannot be measured";

  const std::map<std::string, Take> takes = {
      {"pitch1", {}},
      {"pitch15", {1.5f}},
      {"muted", {1, 1, true}},
      {"volume0", {1, 0}},
      {"right", {1, 1, false, true}},
  };
  std::map<std::string, pid_t> children;
  for (const auto& [name, take] : takes) {
    // Structured bindings cannot be captured by a lambda in C++17, so plain copies are made.
    const std::string n = name;
    const Take t = take;
    children[name] = Spawn([n, t] { return Record(n, t, n == "pitch1" ? CarriesOnSilently : nullptr); });
  }
  std::map<std::string, int> codes;
  // All children are started before the first wait, so they record side by side, and all are
  // collected before a skip or failure can leave the test.
  for (const auto& [name, pid] : children) codes[name] = Wait(pid);
  if (codes["pitch1"] == kNoDevice) GTEST_SKIP() << "OpenAL Soft's wave driver did not open a device";
  for (const auto& [name, code] : codes) ASSERT_EQ(code, 0) << name;

  // The first and last moments hold the device's start and the end of the run.
  auto stat = [](const std::string& name, const std::string& effects = "") {
    return Shell("sox " + Path(name + ".wav") + " -n trim 0.15 0.35 " + effects + " stat");
  };
  const std::string normal = stat("pitch1"), raised = stat("pitch15");
  const double f1 = SoxStat(normal, "Rough   frequency"), f15 = SoxStat(raised, "Rough   frequency");
  // This also guards the division below against a silent or unreadable recording.
  ASSERT_GT(f1, 20) << normal;
  EXPECT_NEAR(f15 / f1, 1.5, 0.15) << normal << raised;
  EXPECT_GT(SoxStat(normal, "RMS     amplitude"), 0.05) << normal;

  for (const char* quiet : {"muted", "volume0"}) {
    const std::string report = stat(quiet);
    const double peak = SoxStat(report, "Maximum amplitude");
    // Rejects the -1 of a missing report, which would otherwise pass as silence below.
    EXPECT_GE(peak, 0) << report;
    EXPECT_LT(peak, 1e-4) << quiet << "\n" << report;
  }

  // The remix effect keeps one channel, 1 for left and 2 for right, so each side is measured
  // alone.
  const double left = SoxStat(stat("right", "remix 1"), "RMS     amplitude");
  const double right = SoxStat(stat("right", "remix 2"), "RMS     amplitude");
  EXPECT_GT(right, 2 * left) << "left " << left << ", right " << right;
}

TEST_F(DeviceOutput, NoDeviceMeansSilentWithTheSameStates) {
  const pid_t child = Spawn([] {
    // With only an unknown driver allowed, no device can open. It is set in the child, before the
    // system is made, so the parent's environment stays as it was.
    setenv("ALSOFT_DRIVERS", "contrail-no-such-driver", 1);
    AudioSystem audio(AudioOutput::Device);
    if (!audio.silent()) return 1;
    Engine engine;
    engine.AddModule(&audio);
    auto* source = engine.activeScene().CreateObject("Alarm")->AddComponent<AudioSource>();
    source->PlayOneShot(AudioClipLibrary::Get("alarm"));
    // The two 0.2 s frames lie on either side of the clip's end: it must still play after 0.2 s
    // and be over after 0.4 s. The return codes 1 to 3 tell which check failed.
    engine.RunFrame(0.2f);
    if (!source->isPlaying()) return 2;
    engine.RunFrame(0.2f);
    return source->isPlaying() ? 3 : 0;
  });
  EXPECT_EQ(Wait(child), 0);
}

}  // namespace
