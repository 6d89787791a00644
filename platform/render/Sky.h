#pragma once
// The sky of a scene as data: the parameter groups a level's sky preset writes, and the scene's
// ambient light colour. The renderer reads them every frame; nothing here draws. Values are
// unitless multipliers unless stated; the defaults are a clear midday sky.
//
// Scene files set a group as an object, for example
//   "atmosphere": {"brightness": 1.65, "fogginess": 0}, "ambientLight": [0, 0.5862, 1, 1]
// and may leave out any member.
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentType.h"

namespace platform {

class Sky : public Component {
  COMPONENT(Sky)
 public:
  struct Atmosphere {
    float rayleighMultiplier = 1.0f;  // scattering by air: blueness of the sky
    float mieMultiplier = 1.0f;       // scattering by haze: glow around the sun
    float brightness = 1.5f;
    float contrast = 1.5f;
    float directionality = 0.7f;      // 0..1, how strongly haze glows towards the sun
    float fogginess = 0.0f;           // 0..1, 1 hides the sky behind a uniform haze
  };

  // The sun by day, the moon by night.
  struct Celestial {
    float lightIntensity = 1.0f;
    float shadowStrength = 1.0f;       // 0..1
    float ambientMultiplier = 1.0f;    // share of the ambient light this light drives
    float reflectionMultiplier = 1.0f;
  };

  struct Clouds {
    float size = 2.0f;         // world scale of the cloud pattern
    float opacity = 1.0f;      // 0..1
    float coverage = 0.5f;     // 0..1, share of the sky covered
    float sharpness = 1.0f;    // edge hardness; large values give crisp edges
    float colouring = 0.5f;    // 0..1, how much the sky's colour tints the clouds
    float attenuation = 0.5f;  // 0..1, darkening of thick clouds
    float saturation = 0.5f;   // 0..1
    float scattering = 1.0f;   // light let through towards the sun
    float brightness = 1.5f;
  };

  struct Light {
    float updateInterval = 0.0f;  // seconds between sun-direction updates; 0 every frame
    float minimumHeight = 0.0f;   // -1..1, lowest sun elevation (sine) the light follows
  };

  struct Ambient {
    // 1: the sky drives the ambient light; 0: the scene's ambientLight colour tints it (muted).
    int mode = 1;
    float saturation = 1.0f;
  };

  Atmosphere atmosphere;
  Celestial day;
  Celestial night{0.1f, 0.5f, 0.3f, 0.3f};
  Clouds clouds;
  Light light;
  Ambient ambient;
  // The scene's ambient light colour (used while ambient.mode is 0).
  Color ambientLight{0.45f, 0.5f, 0.6f, 1.0f};
};

}  // namespace platform
