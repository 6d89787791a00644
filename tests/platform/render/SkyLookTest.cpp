/*
 * Checks how sky settings, a sun direction and a sun colour turn into the colours and light that
 * SkyLook computes. Nothing is drawn: each test computes a look, changes a setting and computes
 * again, then compares the two. Most checks are about direction, such as darker, bluer or sharper,
 * so the formulas may be tuned without breaking them. Exact values are expected just where a
 * setting passes straight through or sets a limit.
 */
#include <gtest/gtest.h>

#include "platform/render/SkyLook.h"

namespace {

using platform::Color;
using platform::Sky;
using platform::SkyLook;
using platform::Vector3;

// This points from the ground towards the sun. The computed light direction runs the other way,
// from the sun down to the scene.
const Vector3 kHighSun = Vector3{0.3f, 0.8f, 0.5f}.normalized();
const Color kWhite = Color::white();

// Adds up the differences of the three colour channels; alpha is left out.
float Difference(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(SkyLook, AtmosphereParametersShowInTheDome) {
  const Sky base;
  const SkyLook clear = SkyLook::Compute(base, kHighSun, kWhite, 1);
  EXPECT_GT(clear.zenith.b, clear.zenith.r * 2);  // a blue day sky
  EXPECT_GT(clear.horizon.r, clear.zenith.r);      // paler at the horizon

  struct Case {
    const char* what;
    void (*change)(Sky&);
  };
  const Case cases[] = {
      {"rayleigh", [](Sky& s) { s.atmosphere.rayleighMultiplier = 18; }},
      {"mie", [](Sky& s) { s.atmosphere.mieMultiplier = 4.67f; }},
      {"brightness", [](Sky& s) { s.atmosphere.brightness = 0.6f; }},
      {"contrast", [](Sky& s) { s.atmosphere.contrast = 3; }},
      {"fogginess", [](Sky& s) { s.atmosphere.fogginess = 1; }},
  };
  // Each case starts from a default sky, so the difference from the clear look comes from one
  // parameter alone.
  for (const Case& c : cases) {
    Sky sky;
    c.change(sky);
    const SkyLook look = SkyLook::Compute(sky, kHighSun, kWhite, 1);
    // The glow exponent is on another scale than the colours, so it is weighted down: a change of
    // 10 counts as 0.1. A parameter passes if the sum of all effects is large enough, wherever it
    // shows.
    const float change = Difference(look.zenith, clear.zenith) + Difference(look.horizon, clear.horizon) +
                         Difference(look.sunGlow, clear.sunGlow) + std::abs(look.glowExponent - clear.glowExponent) * 0.01f;
    EXPECT_GT(change, 0.05f) << c.what;
  }

  Sky deep;
  deep.atmosphere.rayleighMultiplier = 18;
  // The ratio of blue to red measures how blue the sky is regardless of its brightness, which the
  // stronger scattering may change as well.
  EXPECT_GT(SkyLook::Compute(deep, kHighSun, kWhite, 1).zenith.b / SkyLook::Compute(deep, kHighSun, kWhite, 1).zenith.r,
            clear.zenith.b / clear.zenith.r);
  Sky fog;
  fog.atmosphere.fogginess = 1;
  const SkyLook veiled = SkyLook::Compute(fog, kHighSun, kWhite, 1);
  // Full fog removes the difference between zenith and horizon, and the colour left over is nearly
  // grey.
  EXPECT_LT(Difference(veiled.zenith, veiled.horizon), 0.01f);
  EXPECT_LT(std::abs(veiled.zenith.b - veiled.zenith.r), 0.1f);
}

TEST(SkyLook, CloudParametersShapeTheCloudLayer) {
  Sky sky;
  sky.clouds.coverage = 0.84f;
  sky.clouds.opacity = 0.5f;
  sky.clouds.sharpness = 15;
  sky.clouds.size = 1;
  sky.clouds.attenuation = 1;
  const SkyLook look = SkyLook::Compute(sky, kHighSun, kWhite, 1);
  // A default sky serves as the reference for the values that are derived from the settings and
  // not copied from them.
  const SkyLook plain = SkyLook::Compute(Sky(), kHighSun, kWhite, 1);
  EXPECT_FLOAT_EQ(look.cloudCoverage, 0.84f);
  EXPECT_FLOAT_EQ(look.cloudOpacity, 0.5f);
  EXPECT_LT(look.cloudSoftness, plain.cloudSoftness);  // sharper edges
  EXPECT_LT(look.cloudScale, plain.cloudScale);
  EXPECT_LT(look.cloudShade.r, plain.cloudShade.r);    // thick clouds darker underneath
  sky.clouds.brightness = 0.5f;
  EXPECT_LT(SkyLook::Compute(sky, kHighSun, kWhite, 1).cloudLit.g, look.cloudLit.g);
}

TEST(SkyLook, NightDimsTheSkyAndLightsTheSceneWithTheNightValues) {
  Sky sky;
  // A negative y puts the sun below the horizon, far enough for the night factor to be almost 1.
  const Vector3 belowHorizon = Vector3{0.2f, -0.6f, 0.7f}.normalized();
  const SkyLook day = SkyLook::Compute(sky, kHighSun, kWhite, 1);
  const SkyLook night = SkyLook::Compute(sky, belowHorizon, kWhite, 1);
  EXPECT_GT(night.nightFactor, 0.99f);
  EXPECT_LT(night.zenith.b, day.zenith.b / 4);
  EXPECT_LT(night.lightColor.g, day.lightColor.g);
  // Light always comes from above.
  EXPECT_LT(night.lightDirection.y, 0);
  // The night intensity is tested with the sun down and the day intensity with the sun high,
  // because each takes effect at its own time.
  sky.night.lightIntensity = 6.38f;
  EXPECT_GT(SkyLook::Compute(sky, belowHorizon, kWhite, 1).lightColor.g, night.lightColor.g);
  sky.day.lightIntensity = 0.1f;
  EXPECT_LT(SkyLook::Compute(sky, kHighSun, kWhite, 1).lightColor.g, day.lightColor.g / 5);
}

TEST(SkyLook, AmbientComesFromTheSkyOrFromTheScenesColour) {
  Sky sky;
  // Mode 0 takes the ambient from the scene's colour, mode 1 from the computed sky.
  sky.ambient.mode = 0;
  sky.ambientLight = {0, 0.5862f, 1, 1};
  const SkyLook fixed = SkyLook::Compute(sky, kHighSun, kWhite, 1);
  // The scene's colour gives the ambient its hue, muted so that a saturated colour does not
  // flood the world with it; a grey stays grey.
  EXPECT_LT(fixed.ambient.r, fixed.ambient.g);
  EXPECT_LT(fixed.ambient.g, fixed.ambient.b);
  EXPECT_GT(fixed.ambient.r, 0.05f);
  EXPECT_LT(fixed.ambient.b, 0.6f);
  sky.ambientLight = {0.5f, 0.5f, 0.5f, 1};
  const SkyLook grey = SkyLook::Compute(sky, kHighSun, kWhite, 1);
  EXPECT_FLOAT_EQ(grey.ambient.r, grey.ambient.b);
  EXPECT_NE(grey.ambient, fixed.ambient);
  // The saturated colour is put back before the mode changes, so the result can be compared with
  // it: in mode 1 the ambient must not simply be this colour.
  sky.ambientLight = {0, 0.5862f, 1, 1};
  sky.ambient.mode = 1;
  const SkyLook fromSky = SkyLook::Compute(sky, kHighSun, kWhite, 1);
  EXPECT_NE(fromSky.ambient, sky.ambientLight);
  // With the sun high, the day multiplier brightens the ambient that comes from the sky.
  sky.day.ambientMultiplier = 1.82f;
  EXPECT_GT(SkyLook::Compute(sky, kHighSun, kWhite, 1).ambient.b, fromSky.ambient.b);
}

TEST(SkyLook, MinimumHeightKeepsTheLightUp) {
  Sky sky;
  sky.light.minimumHeight = 0.5f;
  // The normalized height is about 0.0995, well below the minimum of 0.5.
  const Vector3 lowSun = Vector3{1, 0.1f, 0}.normalized();
  const SkyLook look = SkyLook::Compute(sky, lowSun, kWhite, 1);
  // The light is raised to exactly the minimum height, and it still comes from the sun's side,
  // which the sign of x shows.
  EXPECT_NEAR(-look.lightDirection.y, 0.5f, 1e-4);
  EXPECT_GT(-look.lightDirection.x, 0);
}

}  // namespace
