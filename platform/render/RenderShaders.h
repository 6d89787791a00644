#pragma once
// GLSL ES 3.00 sources of the render system.

namespace platform::shaders {

// Lit, flat-shaded meshes, one instance per renderer.
inline constexpr const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec3 iNormal0;
layout(location = 9) in vec3 iNormal1;
layout(location = 10) in vec3 iNormal2;
layout(location = 11) in vec4 iColor;
layout(location = 12) in vec4 iUv;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec4 world = mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(iNormal0, iNormal1, iNormal2) * aNormal;
  vUv = aUv * iUv.zw + iUv.xy;
  vColor = aColor * iColor;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kFogFunction = R"(
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // x mode (0 linear, 1 exp, 2 exp2, -1 off), y density, z start, w end
uniform vec3 uFogColor;
float FogAmount(vec3 world) {
  if (uFog.x < 0.0) return 0.0;
  float d = distance(world, uCameraPosition);
  if (uFog.x < 0.5) return clamp((d - uFog.z) / max(uFog.w - uFog.z, 1e-3), 0.0, 1.0);
  if (uFog.x < 1.5) return 1.0 - exp(-uFog.y * d);
  float k = uFog.y * d;
  return 1.0 - exp(-k * k);
}
)";

inline constexpr const char* kMeshFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform float uUnlit;
out vec4 outColor;
)";

inline constexpr const char* kMeshFragmentBody = R"(
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
  lit = mix(lit, albedo.rgb, uUnlit);
  outColor = vec4(mix(lit, uFogColor, FogAmount(vWorld)), albedo.a);
}
)";

// The sky dome: a triangle over the whole viewport, coloured by view direction.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  gl_Position = vec4(p, 0.999999, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uGround;
uniform vec3 uSunGlow;
uniform vec3 uSunDisc;
uniform vec3 uTowardSun;
uniform float uGlowExponent;
uniform vec4 uClouds;       // coverage, opacity, softness, scale
uniform vec3 uCloudLit;
uniform vec3 uCloudShade;
uniform float uTime;
uniform vec4 uFogHorizon;   // rgb fog colour, a strength
out vec4 outColor;

float Hash(vec2 p) {
  p = fract(p * vec2(123.34, 456.21));
  p += dot(p, p + 45.32);
  return fract(p.x * p.y);
}
float Noise(vec2 p) {
  vec2 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  float a = Hash(i), b = Hash(i + vec2(1.0, 0.0)), c = Hash(i + vec2(0.0, 1.0)), d = Hash(i + vec2(1.0, 1.0));
  return mix(mix(a, b, f.x), mix(c, d, f.x), f.y);
}
float Fbm(vec2 p) {
  float v = 0.0, a = 0.5;
  for (int i = 0; i < 5; ++i) {
    v += Noise(p) * a;
    p = p * 2.03 + vec2(17.1, 9.2);
    a *= 0.5;
  }
  return v / 0.96875;
}

void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
  float up = dir.y;
  vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, pow(up, 0.55)) : mix(uHorizon, uGround, clamp(-up * 4.0, 0.0, 1.0));
  float toward = max(dot(dir, uTowardSun), 0.0);
  color += uSunGlow * pow(toward, uGlowExponent);
  color += uSunDisc * smoothstep(0.9990, 0.9996, toward);
  if (up > 0.0 && uClouds.y > 0.0) {
    vec2 uv = dir.xz / (up + 0.12) * (0.9 / uClouds.w) + vec2(uTime * 0.004, uTime * 0.0015);
    float n = Fbm(uv);
    float edge = 1.0 - uClouds.x;
    float density = smoothstep(edge - uClouds.z, edge + uClouds.z, n) * uClouds.y;
    density *= smoothstep(0.0, 0.12, up);
    vec3 cloud = mix(uCloudShade, uCloudLit, clamp((n - edge) * 3.0 + 0.5, 0.0, 1.0));
    color = mix(color, cloud, clamp(density, 0.0, 1.0));
  }
  color = mix(color, uFogHorizon.rgb, uFogHorizon.a * (1.0 - smoothstep(-0.02, 0.3, up)));
  outColor = vec4(color, 1.0);
}
)";

// Particles and lines: unlit coloured quads; uv (0.5, 0.5) everywhere gives a hard edge, the
// particles' corner uvs a soft round one.
inline constexpr const char* kSpriteVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
  vWorld = aPosition;
  vUv = aUv;
  vColor = aColor;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

inline constexpr const char* kSpriteFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
)";

inline constexpr const char* kSpriteFragmentBody = R"(
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
  outColor = vec4(mix(vColor.rgb, uFogColor, FogAmount(vWorld)), alpha);
}
)";

}  // namespace platform::shaders
