#pragma once
// What text layout needs to know about a font, in units of the font size (1 = one em), so a
// layout scales linearly with the size and needs no GL.
namespace platform {

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(char32_t codepoint) const = 0;
  virtual float ascender() const = 0;    // above the baseline, positive
  virtual float descender() const = 0;   // below the baseline, negative
  virtual float lineHeight() const = 0;  // baseline to baseline
};

}  // namespace platform
