// A driver for the fuzz targets in builds without libFuzzer: runs every file given (files of the
// folders given) through the target, then random mutations of them for the given seconds.
//
//   fuzz_scene_file [--seconds S] CORPUS...
//
// It keeps the targets compiling and running in the ordinary test suite; tools/fuzz.sh does the
// real fuzzing with libFuzzer.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "tools/fuzz/FuzzTargets.h"

namespace {

void Run(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string Mutate(std::string s, std::mt19937& random) {
  const char interesting[] = "{}[]\":,0123456789e-+.\n=\\ ";
  const int edits = 1 + static_cast<int>(random() % 8);
  for (int i = 0; i < edits; ++i) {
    const std::size_t at = s.empty() ? 0 : random() % (s.size() + 1);
    switch (random() % 5) {
      case 0: if (at < s.size()) s[at] = static_cast<char>(random()); break;
      case 1: s.insert(at, 1, interesting[random() % (sizeof interesting - 1)]); break;
      case 2: if (at < s.size()) s.erase(at, 1 + random() % 16); break;
      case 3: s.insert(at, s.substr(at, random() % 64)); break;
      case 4: s.insert(at, "1e400"); break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  std::vector<std::string> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
      continue;
    }
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(arg)) {
      for (const auto& entry : std::filesystem::directory_iterator(arg))
        if (entry.is_regular_file()) files.push_back(entry.path());
    } else {
      files.push_back(arg);
    }
    for (const auto& f : files) {
      std::ifstream in(f, std::ios::binary);
      corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  for (const std::string& input : corpus) Run(input);
  std::mt19937 random(1);
  long long runs = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    Run(Mutate(corpus[random() % corpus.size()], random));
    ++runs;
  }
  std::printf("%zu corpus inputs and %lld mutations ran clean\n", corpus.size(), runs);
  return 0;
}
