#pragma once
// What a sky's parameters look like: the colours of the dome, the sun's glow, the clouds and the
// light and ambient colour they give the scene. A pure function of the parameters and the sun's
// direction, so it is worked out (and tested) without a GPU; the renderer only paints it.
//
//   atmosphere  rayleighMultiplier deepens the blue, mieMultiplier widens the sun's haze,
//               brightness scales everything, contrast sets how much darker the zenith is than
//               the horizon, directionality focuses the glow, fogginess veils it all in grey haze
//   day/night   light intensity and ambient share, blended by the sun's height
//   clouds      size, coverage, opacity, sharpness, colouring, attenuation, saturation,
//               scattering, brightness
//   light       minimumHeight keeps the light from sinking below that elevation
//   ambient     mode 1 takes the ambient colour from the sky (saturation scales its colourfulness),
//               mode 0 tints a muted ambient with the scene's ambientLight colour
#include "platform/core/Color.h"
#include "platform/core/Vector3.h"
#include "platform/render/Sky.h"

namespace platform {

struct SkyLook {
  Color zenith;
  Color horizon;
  Color ground;          // below the horizon, under the haze
  Color sunGlow;         // added around the sun
  float glowExponent = 8;
  Color sunDisc;
  float nightFactor = 0;  // 0 day .. 1 night
  float fogginess = 0;

  // Clouds: a layer of noise; coverage 0..1, softness from sharpness, scale from size.
  float cloudCoverage = 0;
  float cloudOpacity = 0;
  float cloudSoftness = 0.2f;
  float cloudScale = 1;
  Color cloudLit;
  Color cloudShade;

  // Light for the scene.
  Vector3 lightDirection{0, -1, 0};  // the way the light travels
  Color lightColor;                  // colour times intensity
  Color ambient;

  // towardSun: unit vector from the viewer to the sun; sunColor and sunIntensity: the light's.
  static SkyLook Compute(const Sky& sky, Vector3 towardSun, const Color& sunColor, float sunIntensity);
  // The sky's colour seen along a direction, clouds left out (what the dome shader does).
  Color ColorAt(Vector3 direction, Vector3 towardSun) const;
};

}  // namespace platform
