#pragma once
// One of the level sky settings A..I. A preset writes only the values it holds; every empty
// value leaves the scene's authored parameter alone.
#include <optional>

namespace progress {

struct SkyPreset {
  char letter = 0;

  std::optional<float> atmosphereRayleighMultiplier{};
  std::optional<float> atmosphereMieMultiplier{};
  std::optional<float> atmosphereBrightness{};
  std::optional<float> atmosphereContrast{};
  std::optional<float> atmosphereDirectionality{};
  std::optional<float> atmosphereFogginess{};

  std::optional<float> dayLightIntensity{};
  std::optional<float> dayShadowStrength{};
  std::optional<float> dayAmbientMultiplier{};
  std::optional<float> dayReflectionMultiplier{};

  std::optional<float> nightLightIntensity{};
  std::optional<float> nightShadowStrength{};
  std::optional<float> nightAmbientMultiplier{};
  std::optional<float> nightReflectionMultiplier{};

  std::optional<float> cloudSize{};
  std::optional<float> cloudOpacity{};
  std::optional<float> cloudCoverage{};
  std::optional<float> cloudSharpness{};
  std::optional<float> cloudColouring{};
  std::optional<float> cloudAttenuation{};
  std::optional<float> cloudSaturation{};
  std::optional<float> cloudScattering{};
  std::optional<float> cloudBrightness{};

  std::optional<float> lightUpdateInterval{};
  std::optional<float> lightMinimumHeight{};

  std::optional<float> ambientSaturation{};

  // The sky stops driving the ambient light (ambient mode 0) and the scene's ambient colour
  // becomes a fixed sky blue.
  bool ambientOverride = false;
  bool rainOff = false;
};

}  // namespace progress
