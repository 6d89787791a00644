/*
 * Saves a clip's samples as a fixed header followed by the raw sample bytes, and reads them back.
 * Store and Load share PathOf, Header and Checksum, so a change to any of these must suit both
 * sides. Load compares the header with the shape the caller expects before it reads samples, then
 * checks size and checksum. File errors come back as an empty result or false, which leaves the
 * caller to go on without the cache.
 */
#include "platform/audio/ClipCache.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr std::array<char, 8> kMagic = {'C', 'T', 'R', 'L', 'P', 'C', 'M', '1'};

struct Header {
  std::array<char, 8> magic;
  std::uint32_t version;
  std::uint32_t channels;
  std::uint32_t frequency;
  std::uint32_t frames;
  std::uint64_t checksum;
};
// The struct is written and read as raw memory, so it must have no padding: 8 + 4 * 4 + 8 = 32
// bytes.
static_assert(sizeof(Header) == 32);

// Hashes the samples byte by byte as they lie in memory, so the result depends on the byte order
// as well as the values.
std::uint64_t Checksum(const AudioClip::Samples& samples) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a
  const auto* bytes = reinterpret_cast<const unsigned char*>(samples.data());
  for (size_t i = 0; i < samples.size() * sizeof(std::int16_t); ++i) h = (h ^ bytes[i]) * 1099511628211ull;
  return h;
}

}  // namespace

ClipCache::ClipCache(std::filesystem::path folder, int version) : folder_(std::move(folder)), version_(version) {}

std::optional<std::filesystem::path> ClipCache::DefaultFolder() {
  // An empty or relative XDG_CACHE_HOME is not absolute and falls through to HOME.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && std::filesystem::path(xdg).is_absolute())
    return std::filesystem::path(xdg) / "contrail";
  if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / ".cache" / "contrail";
  return std::nullopt;
}

std::filesystem::path ClipCache::PathOf(std::string_view name) const {
  return folder_ / "sounds" / (std::string(name) + "-" + std::to_string(version_) + ".pcm16");
}

std::optional<AudioClip::Samples> ClipCache::Load(std::string_view name, const Synth::Shape& shape) const {
  const std::filesystem::path path = PathOf(name);
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Logs the reason and gives the empty result, so each failed check below can return it directly.
  // A missing file skips this and stays quiet.
  auto damaged = [&](const std::string& why) -> std::optional<AudioClip::Samples> {
    Log::Warning("sound cache: " + path.string() + " " + why + "; the clip is made again");
    return std::nullopt;
  };
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic)
    return damaged("is not a saved clip");
  if (header.version != static_cast<std::uint32_t>(version_) || header.channels != static_cast<std::uint32_t>(shape.channels) ||
      header.frequency != static_cast<std::uint32_t>(shape.frequency) || header.frames != static_cast<std::uint32_t>(shape.frames))
    return damaged("holds a clip of another shape or version");
  // The size comes from the expected shape, not from the file: 1000 frames of 2 channels make 2000
  // samples, 4000 bytes.
  AudioClip::Samples samples(static_cast<size_t>(shape.frames) * shape.channels);
  const auto bytes = static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t));
  // A short file fails the read; one with bytes left over fails the peek.
  if (!in.read(reinterpret_cast<char*>(samples.data()), bytes) || in.peek() != std::char_traits<char>::eof())
    return damaged("has the wrong size");
  if (Checksum(samples) != header.checksum) return damaged("is damaged (checksum)");
  return samples;
}

bool ClipCache::Store(std::string_view name, const Synth::Shape& shape, const AudioClip::Samples& samples) const {
  // With the process id, this count keeps two writers of the same clip, in one process or in two,
  // off each other's temporary file.
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path = PathOf(name);
  const std::filesystem::path temporary =
      path.string() + ".tmp" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  // Removes whatever was written; the error is ignored because the temporary file may not exist
  // yet.
  auto fail = [&](const std::string& why) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (!warnedStore_) Log::Warning("sound cache: " + why + "; clips are made at every start");
    warnedStore_ = true;
    return false;
  };
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) return fail("cannot create " + path.parent_path().string() + " (" + ec.message() + ")");
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    Header header{kMagic, static_cast<std::uint32_t>(version_), static_cast<std::uint32_t>(shape.channels),
                  static_cast<std::uint32_t>(shape.frequency), static_cast<std::uint32_t>(shape.frames), Checksum(samples)};
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
    // Closing flushes the buffered bytes, so a late write error such as a full disk shows in the
    // stream state tested next.
    out.close();
    if (!out) return fail("cannot write " + temporary.string());
  }
  // Both names are in the same folder, so the rename stays on one file system and replaces an
  // older file in one step.
  std::filesystem::rename(temporary, path, ec);
  if (ec) return fail("cannot rename " + temporary.string() + " (" + ec.message() + ")");
  return true;
}

}  // namespace platform
