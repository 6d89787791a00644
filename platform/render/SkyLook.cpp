/*
 * Works out a sky's colours, clouds and scene light from its parameters and the sun's direction.
 * Compute turns the sun's height into a day factor, builds the dome's colours from scattering,
 * haze, contrast, brightness and fog, and then derives the glow, clouds, light and ambient. The
 * order matters, because later steps read colours already stored in the result. ColorAt takes such
 * a result and evaluates the dome in one direction.
 */
#include "platform/render/SkyLook.h"

#include <cmath>

namespace platform {
namespace {

Color Rgb(float r, float g, float b) { return {r, g, b, 1}; }
Color Scale(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, 1}; }
Color Mix(const Color& a, const Color& b, float t) {
  Color c = Color::LerpUnclamped(a, b, Mathf::Clamp01(t));
  c.a = 1;
  return c;
}
float Luma(const Color& c) { return c.r * 0.299f + c.g * 0.587f + c.b * 0.114f; }
// Moves each channel away from or towards the grey of equal luma: 0 gives that grey, 1 changes
// nothing. Pure red at 2 becomes (1.701, 0, 0), its negative green and blue cut to zero.
Color Saturate(const Color& c, float amount) {
  const float l = Luma(c);
  return {Mathf::Max(0.0f, l + (c.r - l) * amount), Mathf::Max(0.0f, l + (c.g - l) * amount),
          Mathf::Max(0.0f, l + (c.b - l) * amount), 1};
}

}  // namespace

SkyLook SkyLook::Compute(const Sky& sky, Vector3 towardSun, const Color& sunColor, float sunIntensity) {
  SkyLook look;
  const Sky::Atmosphere& a = sky.atmosphere;
  towardSun = towardSun.normalized();
  if (towardSun.sqrMagnitude() == 0) towardSun = Vector3{0.3f, 0.8f, 0.5f}.normalized();
  const float elevation = towardSun.y;
  // Rises from 0 at elevation -0.08 to 1 at 0.14, so a sun right on the horizon still counts as
  // about 0.3 day.
  const float day = Mathf::SmoothStep(0, 1, (elevation + 0.08f) / 0.22f);
  look.nightFactor = 1 - day;

  // Air scattering: more Rayleigh, a deeper and more saturated blue (saturating, since presets
  // go up to 18).
  const float blue = 1 - std::exp(-Mathf::Max(a.rayleighMultiplier, 0.0f) * 1.1f);
  const float deep = Mathf::Clamp01((a.rayleighMultiplier - 1) / 12.0f);
  Color dayZenith = Mix(Rgb(0.62f, 0.70f, 0.80f), Rgb(0.16f, 0.40f, 0.90f), blue);
  dayZenith = Mix(dayZenith, Rgb(0.10f, 0.20f, 0.62f), deep);
  Color dayHorizon = Mix(Rgb(0.86f, 0.88f, 0.90f), Rgb(0.62f, 0.78f, 0.96f), blue * 0.8f);
  // Haze: Mie whitens the horizon.
  const float haze = 1 - std::exp(-Mathf::Max(a.mieMultiplier, 0.0f) * 0.6f);
  dayHorizon = Mix(dayHorizon, Rgb(0.92f, 0.91f, 0.88f), haze * 0.5f);
  // Low sun: warm horizon.
  const float low = std::pow(1 - Mathf::Clamp01(elevation), 6.0f) * day;
  dayHorizon = Mix(dayHorizon, Rgb(0.98f, 0.62f, 0.36f), low * 0.8f);

  const Color nightZenith = Rgb(0.012f, 0.02f, 0.06f), nightHorizon = Rgb(0.05f, 0.07f, 0.15f);
  Color zenith = Mix(nightZenith, dayZenith, day);
  Color horizon = Mix(nightHorizon, dayHorizon, day);

  // Contrast: how far the zenith sits from the horizon (1.5 is the reference look).
  const float contrast = Mathf::Clamp(a.contrast / 1.5f, 0.0f, 3.0f);
  // Needs the unclamped mix: a contrast of 3 gives a factor of 2 and puts the zenith twice as far
  // from the horizon. That can push channels below zero, hence the cut that follows.
  zenith = Color::LerpUnclamped(horizon, zenith, contrast);
  zenith = {Mathf::Max(zenith.r, 0.0f), Mathf::Max(zenith.g, 0.0f), Mathf::Max(zenith.b, 0.0f), 1};
  const float brightness = Mathf::Max(a.brightness, 0.0f) / 1.5f;
  zenith = Scale(zenith, brightness);
  horizon = Scale(horizon, brightness);

  const float fog = Mathf::Clamp01(a.fogginess);
  const Color hazeGrey = Scale(Rgb(0.74f, 0.76f, 0.79f), brightness * Mathf::Lerp(0.25f, 1.0f, day));
  look.zenith = Mix(zenith, hazeGrey, fog);
  look.horizon = Mix(horizon, hazeGrey, fog);
  look.ground = Mix(Scale(horizon, 0.55f), hazeGrey, fog);
  look.fogginess = fog;

  look.sunGlow = Scale(Mix(Rgb(1.0f, 0.85f, 0.6f), Rgb(1.0f, 0.95f, 0.85f), Mathf::Clamp01(elevation * 2)),
                       (0.25f + 0.35f * haze) * day * (1 - fog) * brightness);
  // The defaults give 34.5; the floor of 0.25 avoids dividing by zero and caps the exponent at
  // 192.
  look.glowExponent = Mathf::Lerp(3.0f, 48.0f, Mathf::Clamp01(a.directionality)) / Mathf::Max(0.25f, a.mieMultiplier);
  look.sunDisc = Scale(Rgb(1.0f, 0.97f, 0.9f), day * (1 - fog));

  const Sky::Clouds& c = sky.clouds;
  look.cloudCoverage = Mathf::Clamp01(c.coverage);
  look.cloudOpacity = Mathf::Clamp01(c.opacity) * (1 - fog * 0.7f);
  look.cloudSoftness = Mathf::Clamp(0.35f / Mathf::Max(c.sharpness, 0.05f), 0.01f, 0.6f);
  look.cloudScale = Mathf::Max(c.size, 0.05f);
  const float cloudBright = Mathf::Max(c.brightness, 0.0f) / 1.5f * Mathf::Lerp(0.08f, 1.0f, day);
  // Reads the horizon with fog already mixed in, so look.horizon must be set by now.
  Color lit = Mix(Rgb(1, 1, 1), look.horizon, Mathf::Clamp01(c.colouring));
  lit = Saturate(lit, Mathf::Clamp01(c.saturation) * 2);
  lit = Mix(lit, Rgb(1.0f, 0.92f, 0.8f), Mathf::Clamp01((c.scattering - 1) * 0.3f) * day);
  look.cloudLit = Scale(lit, cloudBright);
  look.cloudShade = Scale(look.cloudLit, 1 - 0.6f * Mathf::Clamp01(c.attenuation));

  // Scene light: the sun by day, a dim bluish moon opposite it by night.
  Vector3 lightTowards = day >= 0.5f ? towardSun : -towardSun;
  const float minimum = Mathf::Clamp(sky.light.minimumHeight, -1.0f, 1.0f);
  if (lightTowards.y < minimum) {
    // Lifts the light to the minimum while keeping its compass heading: at 0.6 the horizontal part
    // gets length 0.8, so the vector keeps unit length. With no heading to keep, it points
    // straight up.
    const Vector3 flat = Vector3{lightTowards.x, 0, lightTowards.z}.normalized();
    const float y = minimum;
    const float r = std::sqrt(Mathf::Max(0.0f, 1 - y * y));
    lightTowards = flat.sqrMagnitude() > 0 ? flat * r + Vector3{0, y, 0} : Vector3{0, 1, 0};
  }
  look.lightDirection = -lightTowards.normalized();
  const float dayLight = Mathf::Max(sky.day.lightIntensity, 0.0f);
  const float nightLight = Mathf::Max(sky.night.lightIntensity, 0.0f) * 0.15f;
  const Color moon = Rgb(0.55f, 0.62f, 0.85f);
  // The direction jumps from sun to moon at day 0.5, while the colour blends smoothly across it.
  look.lightColor = Mix(Scale(moon, nightLight * sunIntensity), Scale(sunColor, dayLight * sunIntensity), day);
  look.lightColor = Scale(look.lightColor, 1 - 0.5f * fog);

  if (sky.ambient.mode == 1) {
    // With the default multipliers the share runs from 0.075 at night to 1 by day.
    const float share = Mathf::Lerp(sky.night.ambientMultiplier * 0.25f, sky.day.ambientMultiplier, day);
    Color amb = Mix(look.horizon, look.zenith, 0.5f);
    amb = Saturate(amb, Mathf::Clamp(sky.ambient.saturation, 0.0f, 5.0f) * 0.6f);
    look.ambient = Scale(amb, 0.55f * Mathf::Clamp(share, 0.0f, 4.0f));
  } else {
    // The scene's colour as it is would flood the world with one hue (the presets set a bright
    // cyan): it tints a muted ambient instead.
    look.ambient = Scale(Saturate(sky.ambientLight, 0.35f), 0.6f);
  }
  return look;
}

// Both branches give the horizon colour at height 0, so no seam shows there. The sun's disc is not
// added.
Color SkyLook::ColorAt(Vector3 direction, Vector3 towardSun) const {
  direction = direction.normalized();
  const float up = direction.y;
  Color c;
  if (up >= 0) {
    // The exponent below 1 leaves the horizon quickly: height 0.25 is already 0.47 of the way to
    // the zenith.
    c = Mix(horizon, zenith, std::pow(up, 0.55f));
  } else {
    c = Mix(horizon, ground, Mathf::Clamp01(-up * 4));
  }
  // Directions facing away from the sun are cut to 0, since pow of a negative base with a
  // fractional exponent is not a number.
  const float toward = Mathf::Max(0.0f, Vector3::Dot(direction, towardSun.normalized()));
  const float glow = std::pow(toward, glowExponent);
  c = c + Scale(sunGlow, glow);
  c.a = 1;
  return c;
}

}  // namespace platform

