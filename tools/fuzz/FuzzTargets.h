#pragma once
// The inputs the game reads from outside, as fuzz targets: each target takes any bytes and must
// neither crash nor leak. tools/fuzz.sh runs them under libFuzzer with the address and
// undefined-behaviour sanitizers; the test suite replays the seed corpus and a short run of
// random mutations through the same functions (FuzzReplay.cpp).
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
