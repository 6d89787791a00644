/*
 * Turns colour text into float colours and colours into packed bytes. Parse strips optional
 * quotes, sends text starting with '#' to FromHex and looks anything else up in the name table;
 * both routes end in FromBytes. ToRgba8 goes the other way through ToByte.
 */
#include "platform/core/Color.h"

#include <array>
#include <cctype>

namespace platform {
namespace {

// Gives 0 to 15, or -1 for a character that is no hex digit, which keeps a failure distinct from
// the digit 0.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // The casts matter because std::tolower is undefined for negative values, which a plain char
    // above 127 can be.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

struct NamedColor {
  std::string_view name;
  std::uint32_t rgb;
};

// The colour names rich text understands, with their HTML values.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000},       {"green", 0x008000},     {"blue", 0x0000FF},   {"yellow", 0xFFFF00},
    {"white", 0xFFFFFF},     {"black", 0x000000},     {"orange", 0xFFA500}, {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},   {"grey", 0x808080},      {"gray", 0x808080},   {"aqua", 0x00FFFF},
    {"brown", 0xA52A2A},     {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"lightblue", 0xADD8E6},
    {"lime", 0x00FF00},      {"maroon", 0x800000},    {"navy", 0x000080},   {"olive", 0x808000},
    {"purple", 0x800080},    {"silver", 0xC0C0C0},    {"teal", 0x008080},
}};

std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(Mathf::Clamp01(f) * 255.0f + 0.5f); }

}  // namespace

Color Color::FromHex(std::string_view hex, bool* ok) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  // Alpha starts at 255, so six digits give an opaque colour.
  std::array<int, 4> bytes{0, 0, 0, 255};
  bool valid = hex.size() == 6 || hex.size() == 8;
  // The length check above guarantees that hex[i + 1] exists. "FF8000" fills the bytes 255, 128
  // and 0.
  for (size_t i = 0; valid && i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) {
      valid = false;
    } else {
      bytes[i / 2] = hi * 16 + lo;
    }
  }
  if (ok) *ok = valid;
  if (!valid) return white();
  return FromBytes(static_cast<std::uint8_t>(bytes[0]), static_cast<std::uint8_t>(bytes[1]),
                   static_cast<std::uint8_t>(bytes[2]), static_cast<std::uint8_t>(bytes[3]));
}

bool Color::Parse(std::string_view text, Color& out) {
  // Tags may quote their value: <color="red">.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
  if (!text.empty() && text.front() == '#') {
    bool ok = false;
    const Color c = FromHex(text, &ok);
    if (ok) out = c;
    return ok;
  }
  for (const NamedColor& named : kNamedColors) {
    if (EqualsIgnoreCase(text, named.name)) {
      // The casts keep the low byte of each shift: 0xFFA500 >> 8 is 0xFFA5, which leaves 0xA5 for
      // green.
      out = FromBytes(static_cast<std::uint8_t>(named.rgb >> 16), static_cast<std::uint8_t>(named.rgb >> 8),
                      static_cast<std::uint8_t>(named.rgb));
      return true;
    }
  }
  return false;
}

std::uint32_t Color::ToRgba8() const {
  // Bytes are widened before shifting, since a bare uint8_t would be promoted to signed int.
  // Opaque red gives 0xFF0000FF.
  return (std::uint32_t{ToByte(r)} << 24) | (std::uint32_t{ToByte(g)} << 16) | (std::uint32_t{ToByte(b)} << 8) |
         std::uint32_t{ToByte(a)};
}

}  // namespace platform
