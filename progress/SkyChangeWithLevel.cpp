/*
 * Takes the chosen level's number from the store at start, finds the level in the catalogue, and
 * applies its rain rule and then its sky preset. CheckLevelNoOpen works from the levelNoOpen field
 * alone, so it can be called again after that field changes. Repeated calls build on each other:
 * rain switched off, or a value a former preset wrote, is not put back.
 */
#include "progress/SkyChangeWithLevel.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "progress/LevelCatalogue.h"
#include "progress/SkyPresets.h"
#include "progress/StoreKeys.h"

namespace progress {
namespace {

// Tests whether a value is held, not whether it is non-zero, so a preset can set a parameter to 0.
void Write(const std::optional<float>& value, float& target) {
  if (value) target = *value;
}

}  // namespace

REGISTER_COMPONENT(SkyChangeWithLevel) {
  t.Field("_sky", &SkyChangeWithLevel::_sky)
      .Field("rain", &SkyChangeWithLevel::rain)
      .Field("levelNoOpen", &SkyChangeWithLevel::levelNoOpen)
      .Method("CheckLevelNoOpen", &SkyChangeWithLevel::CheckLevelNoOpen);
}

void SkyChangeWithLevel::Start() {
  // The stored number replaces whatever the field held before the start.
  levelNoOpen = platform::SaveStore::Get().GetInt(keys::LevelNoOpen);
  CheckLevelNoOpen();
}

void SkyChangeWithLevel::CheckLevelNoOpen() {
  const LevelInfo* level = LevelCatalogue::Find(levelNoOpen);
  if (!level) return;
  // Rain is only ever switched off here; a level without rainOff leaves the effects as they are.
  // This runs before the sky check, so it also works when no sky is assigned.
  if (level->rainOff) {
    for (const auto& effect : rain) {
      if (effect) effect->SetActive(false);
    }
  }
  const SkyPreset* preset = SkyPresets::Find(level->skyPreset);
  // Checked before the preset is used, so a missing sky is reported even if no preset was found
  // for the letter.
  if (!_sky) {
    platform::Log::Warning("SkyChangeWithLevel on '" + gameObject().Path() + "': no sky to apply preset " +
                           std::string(1, level->skyPreset) + " to");
    return;
  }
  if (preset) Apply(*preset, *_sky);
}

void SkyChangeWithLevel::Apply(const SkyPreset& p, platform::Sky& sky) {
  Write(p.atmosphereRayleighMultiplier, sky.atmosphere.rayleighMultiplier);
  Write(p.atmosphereMieMultiplier, sky.atmosphere.mieMultiplier);
  Write(p.atmosphereBrightness, sky.atmosphere.brightness);
  Write(p.atmosphereContrast, sky.atmosphere.contrast);
  Write(p.atmosphereDirectionality, sky.atmosphere.directionality);
  Write(p.atmosphereFogginess, sky.atmosphere.fogginess);

  Write(p.dayLightIntensity, sky.day.lightIntensity);
  Write(p.dayShadowStrength, sky.day.shadowStrength);
  Write(p.dayAmbientMultiplier, sky.day.ambientMultiplier);
  Write(p.dayReflectionMultiplier, sky.day.reflectionMultiplier);

  Write(p.nightLightIntensity, sky.night.lightIntensity);
  Write(p.nightShadowStrength, sky.night.shadowStrength);
  Write(p.nightAmbientMultiplier, sky.night.ambientMultiplier);
  Write(p.nightReflectionMultiplier, sky.night.reflectionMultiplier);

  Write(p.cloudSize, sky.clouds.size);
  Write(p.cloudOpacity, sky.clouds.opacity);
  Write(p.cloudCoverage, sky.clouds.coverage);
  Write(p.cloudSharpness, sky.clouds.sharpness);
  Write(p.cloudColouring, sky.clouds.colouring);
  Write(p.cloudAttenuation, sky.clouds.attenuation);
  Write(p.cloudSaturation, sky.clouds.saturation);
  Write(p.cloudScattering, sky.clouds.scattering);
  Write(p.cloudBrightness, sky.clouds.brightness);

  Write(p.lightUpdateInterval, sky.light.updateInterval);
  Write(p.lightMinimumHeight, sky.light.minimumHeight);

  Write(p.ambientSaturation, sky.ambient.saturation);
  // With mode 0 the sky no longer drives the ambient light, so the fixed colour can hold. A preset
  // without the override changes neither, so an override applied earlier to the same sky remains.
  if (p.ambientOverride) {
    sky.ambient.mode = 0;
    sky.ambientLight = SkyPresets::kOverrideAmbient;
  }
}

}  // namespace progress
