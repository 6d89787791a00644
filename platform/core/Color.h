#pragma once
// Linear RGBA colour with float components (1 is full intensity; larger values are kept and
// saturate when drawn).
#include <cstdint>
#include <string_view>

#include "platform/core/Mathf.h"

namespace platform {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  // Slightly warm yellow, as engines traditionally define it; the rich-text name "yellow" is
  // pure #FFFF00.
  static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
  static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  static constexpr Color grey() { return gray(); }
  static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  // From 0..255 components.
  static constexpr Color FromBytes(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, std::uint8_t a8 = 255) {
    return {r8 / 255.0f, g8 / 255.0f, b8 / 255.0f, a8 / 255.0f};
  }
  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional, digits in either case). On failure returns
  // opaque white and sets *ok to false.
  static Color FromHex(std::string_view hex, bool* ok = nullptr);
  // A rich-text colour value, optionally in double quotes: "#RRGGBB", "#RRGGBBAA" or a colour
  // name (red, green, blue, yellow, white, black, orange, cyan, magenta, grey, gray and the other
  // HTML names rich text knows: aqua, brown, darkblue, fuchsia, lightblue, lime, maroon, navy,
  // olive, purple, silver, teal), any letter case, with the HTML values (green is #008000,
  // yellow #FFFF00). Leaves out untouched and returns false for anything else.
  static bool Parse(std::string_view text, Color& out);

  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // 0xRRGGBBAA with components clamped to 0..1 and rounded to the nearest byte.
  std::uint32_t ToRgba8() const;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
