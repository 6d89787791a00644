// Synthesised clips are made only when heard and, with a disk cache, made once per machine:
// saved atomically, read back by later runs, made again (with a warning) when a saved file is
// damaged or cannot be written.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "AudioTestScene.h"
#include "CaseName.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/ClipCache.h"
#include "platform/audio/Synth.h"
#include "platform/core/Log.h"

using namespace platform;
using audiotest::AudioScene;
namespace fs = std::filesystem;

namespace {

// Checks when synthesised clips are rendered and how the disk cache stores, reads and replaces
// them. The library is shared by the whole process, so the tests clear it to act like a new run:
// the next request must then go to the saved file or to the synthesiser. A second cache object on
// the same folder lets a test find, replace or damage the file behind the library's back. The last
// tests cover a folder that cannot be made and the choice of the default folder from the
// environment.
TEST_F(AudioScene, TheSilentBackendPlaysAClipWithoutMakingIt) {
  AudioClipLibrary::Clear();
  AudioClipHandle bang = AudioClipLibrary::Get("explosion");
  ASSERT_TRUE(bang);
  AudioSource* s = Source("Bang", bang);
  s->Play();
  s->PlayOneShot(AudioClipLibrary::Get("coin"));
  EXPECT_TRUE(s->isPlaying());
  // Run rounds to whole 0.05 s frames, so the checks sit about 0.1 s before and after the end,
  // well outside the rounding.
  Run(bang->length() - 0.1f);
  EXPECT_TRUE(s->isPlaying());
  Run(0.2f);
  EXPECT_FALSE(s->isPlaying()) << "ends after the clip's length";
  EXPECT_FALSE(bang->made());
  EXPECT_FALSE(AudioClipLibrary::Get("coin")->made());
}

class DiskCache : public ::testing::Test {
 protected:
  DiskCache() {
    // mkdtemp writes the chosen name over the X characters in this string, so the string must be
    // writable and is copied to root_ only afterwards.
    std::string pattern = (fs::temp_directory_path() / "contrail-cache-XXXXXX").string();
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a scratch folder";
    root_ = pattern;
    AudioClipLibrary::Clear();
    AudioClipLibrary::UseDiskCache(root_);
  }
  ~DiskCache() override {
    // The library lets go of the folder before it is deleted, so later tests do not read or write
    // there.
    AudioClipLibrary::UseDiskCache(std::nullopt);
    AudioClipLibrary::Clear();
    std::error_code ignored;
    fs::permissions(root_, fs::perms::owner_all, ignored);
    fs::remove_all(root_, ignored);
  }
  // The samples a fresh run would hear.
  static AudioClip::Samples Heard(const char* name) {
    // Without the clear, the library could hand back the clip it already holds, and the file would
    // not be tested.
    AudioClipLibrary::Clear();
    return AudioClipLibrary::Get(name)->data();
  }
  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& e : fs::recursive_directory_iterator(root_, ec))
      if (e.is_regular_file()) out.push_back(e.path());
    return out;
  }
  ClipCache cache() const { return ClipCache(root_, Synth::kVersion); }
  fs::path root_;
};

TEST_F(DiskCache, AClipIsSavedWhenFirstMadeAndReadBackLater) {
  const AudioClip::Samples made = Heard("coin");
  EXPECT_EQ(made, Synth::Render("coin"));
  const fs::path saved = cache().PathOf("coin");
  EXPECT_EQ(saved, root_ / "sounds" / ("coin-" + std::to_string(Synth::kVersion) + ".pcm16"));
  EXPECT_EQ(Files(), std::vector<fs::path>{saved}) << "no temporary file is left behind";

  // What is read back is the file's, not made again: a file with other samples is heard.
  AudioClip::Samples other = made;
  other[100] = 1234;
  ASSERT_TRUE(cache().Store("coin", *Synth::ShapeOf("coin"), other));
  EXPECT_EQ(Heard("coin"), other);
  EXPECT_EQ(Files().size(), 1u);
}

TEST_F(DiskCache, ClipsOfAnotherSynthesiserVersionAreNotRead) {
  const Synth::Shape shape = *Synth::ShapeOf("click");
  AudioClip::Samples older(static_cast<size_t>(shape.frames), 77);
  // The version is part of the file name, so this file lies beside the place where the current
  // version looks. Its constant samples would be easy to tell from the rendered ones.
  ASSERT_TRUE(ClipCache(root_, Synth::kVersion + 1).Store("click", shape, older));
  EXPECT_EQ(Heard("click"), Synth::Render("click"));
}

struct DamageCase {
  const char* name;
  void (*damage)(const fs::path&);
  const char* warning;
};

class DamagedFile : public DiskCache, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedFile, IsReportedAndTheClipMadeAndSavedAgain) {
  // This first hearing gives the expected samples and also writes the file that is then damaged.
  const AudioClip::Samples good = Heard("laser");
  const fs::path path = cache().PathOf("laser");
  GetParam().damage(path);
  {
    // The block ends this capture, so the one below starts empty and shows that the third hearing
    // logs nothing.
    LogCapture log;
    EXPECT_EQ(Heard("laser"), good);
    EXPECT_TRUE(log.Contains("sound cache: " + path.string() + " " + GetParam().warning)) << log.Text();
  }
  LogCapture log;
  EXPECT_EQ(Heard("laser"), good);
  EXPECT_EQ(log.Text(), "") << "the file was written again";
}

// Cutting the tail leaves the start of the file intact, so it is still recognised as a saved clip
// and fails on its size.
void Truncate(const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 3); }
void Lengthen(const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::app) << "xx"; }
// Inverting a byte always changes it and keeps the file size, so only the checksum can notice. The
// stream must seek again between reading and writing, and the read has also moved the position on
// by one.
void FlipASample(const fs::path& p) {
  std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
  f.seekg(500);
  const char was = static_cast<char>(f.get());
  f.seekp(500);
  f.put(static_cast<char>(~was));
}
void Garble(const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc) << "not a clip at all, but long enough"; }
void Empty(const fs::path& p) { std::ofstream(p, std::ios::binary | std::ios::trunc); }
// Going up two folders from the file leads back to the cache root. The stored clip is valid in
// itself, 2 channels * 10 frames = 20 samples, so only the comparison with the laser's own shape
// can reject it.
void OtherShape(const fs::path& p) {
  ClipCache(p.parent_path().parent_path(), Synth::kVersion).Store("laser", {2, Synth::kSampleRate, 10}, AudioClip::Samples(20));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile,
                         ::testing::Values(DamageCase{"Truncated", Truncate, "has the wrong size"},
                                           DamageCase{"Lengthened", Lengthen, "has the wrong size"},
                                           DamageCase{"ASampleChanged", FlipASample, "is damaged (checksum)"},
                                           DamageCase{"NotAClip", Garble, "is not a saved clip"},
                                           DamageCase{"Empty", Empty, "is not a saved clip"},
                                           DamageCase{"OtherShape", OtherShape, "holds a clip of another shape"}),
                         audiotest::CaseName());

TEST_F(DiskCache, AFolderThatCannotBeWrittenIsReportedOnceAndClipsAreStillMade) {
  // A plain file with this name stops the folder from being created even for a user whom
  // permissions do not hold back.
  std::ofstream(root_ / "sounds") << "a file where the folder would be";
  LogCapture log;
  EXPECT_EQ(Heard("coin"), Synth::Render("coin"));
  EXPECT_EQ(Heard("click"), Synth::Render("click"));
  EXPECT_TRUE(log.Contains("sound cache: cannot create")) << log.Text();
  // The first and last match are at the same place only if there is a single one. With no match
  // both searches would also agree, so the check above is needed too.
  EXPECT_EQ(log.Text().find("sound cache:"), log.Text().rfind("sound cache:")) << "once: " << log.Text();
}

struct FolderCase {
  const char* name;
  const char* xdg;  // null: unset
  const char* home;
  std::optional<fs::path> folder;
};

class CacheFolder : public ::testing::TestWithParam<FolderCase> {
 protected:
  CacheFolder() {
    // Only variables that are set get saved; the destructor unsets both first, so one that was
    // missing before is missing again afterwards.
    for (const char* var : {"XDG_CACHE_HOME", "HOME"})
      if (const char* v = getenv(var)) saved_.emplace_back(var, v);
  }
  ~CacheFolder() override {
    unsetenv("XDG_CACHE_HOME");
    unsetenv("HOME");
    for (const auto& [var, value] : saved_) setenv(var.c_str(), value.c_str(), 1);
  }
  std::vector<std::pair<std::string, std::string>> saved_;
};

TEST_P(CacheFolder, FollowsTheXdgRules) {
  const FolderCase& c = GetParam();
  unsetenv("XDG_CACHE_HOME");
  unsetenv("HOME");
  if (c.xdg) setenv("XDG_CACHE_HOME", c.xdg, 1);
  if (c.home) setenv("HOME", c.home, 1);
  EXPECT_EQ(ClipCache::DefaultFolder(), c.folder);
}

// An absolute XDG folder wins over the home folder, a relative one counts as unset, and the home
// folder gets .cache added. With neither variable there is no folder at all, not a guessed one.
INSTANTIATE_TEST_SUITE_P(Cases, CacheFolder,
                         ::testing::Values(FolderCase{"XdgCacheHome", "/var/cache/me", "/home/me", "/var/cache/me/contrail"},
                                           FolderCase{"RelativeXdgIsIgnored", "cache", "/home/me", "/home/me/.cache/contrail"},
                                           FolderCase{"Home", nullptr, "/home/me", "/home/me/.cache/contrail"},
                                           FolderCase{"Nowhere", nullptr, nullptr, std::nullopt}),
                         audiotest::CaseName());

}  // namespace
