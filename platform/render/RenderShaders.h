/*
 * Holds the GLSL texts from which the renderer builds its programs. One mesh vertex shader serves
 * the mesh, terrain and water programs, whose fragment shaders are joined from a head, the fog
 * function and a body of their own; sprites are joined the same way, and the sky's two texts are
 * complete as they stand. The order of joining matters, because the version line must come first
 * and the bodies use the camera position, fog colour and FogAmount that the fog text declares. The
 * attribute locations must agree with the vertex arrays the renderer sets up.
 */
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

// Has no version or precision line of its own, so it must follow a head. Mode -1 switches off the
// haze along with the fog. The larger of the two wins, not their sum: at 1000 units the haze is (1
// - exp(-0.35)) * 0.55, about 0.16, and it never passes 0.55. In the squared mode with density
// 0.01, a point 100 units away has k = 1 and fog 0.63, far above the haze there. The 1e-3 floor
// keeps the linear mode from dividing by zero when start and end are equal.
inline constexpr const char* kFogFunction = R"(
uniform vec3 uCameraPosition;
uniform vec4 uFog;  // x mode (0 linear, 1 exp, 2 exp2, -1 off), y density, z start, w end
uniform vec3 uFogColor;
// The fog of the scene's settings, and with it a haze that deepens with distance from the first
// metres on, so that hills at different distances stand apart.
float FogAmount(vec3 world) {
  if (uFog.x < 0.0) return 0.0;
  float d = distance(world, uCameraPosition);
  float haze = (1.0 - exp(-d * 0.00035)) * 0.55;
  float fog;
  if (uFog.x < 0.5) {
    fog = clamp((d - uFog.z) / max(uFog.w - uFog.z, 1e-3), 0.0, 1.0);
  } else if (uFog.x < 1.5) {
    fog = 1.0 - exp(-uFog.y * d);
  } else {
    float k = uFog.y * d;
    fog = 1.0 - exp(-k * k);
  }
  return max(fog, haze);
}
)";

// Shared start of the mesh, terrain and water fragment shaders; the inputs must match the mesh
// vertex shader's outputs in name and type, or the programs do not link. The terrain and water
// bodies do not read uUnlit, so a driver may drop it there, and GL ignores a value set at location
// -1. Whatever only one surface needs is declared in that surface's body instead.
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

// uLightDirection is the way the light travels, hence the minus sign in the dot product. A back
// face gets its normal turned towards the viewer, which relies on the renderer setting the
// front-face winding correctly for mirrored objects. With ambient 0.4, light 1 and the light 60
// degrees off the normal, diffuse is 0.5 and the albedo is scaled by 0.9. uUnlit at 1 brings back
// the plain albedo, but fog still covers it; alpha passes through unchanged.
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

// Ground coloured per pixel by height and slope: beach below the shore line, fields and meadows in
// three greens in patches, rock on steep faces, snow above the snow line, a darker and bluer sea
// bed with depth; detail from the noise texture (four octaves in its four channels).
inline constexpr const char* kTerrainFragmentBody = R"(
uniform sampler2D uDetail;
uniform vec4 uTerrain;  // x shore height, y snow height (world), z colour by height (0 or 1)
void main() {
  vec3 n = normalize(vNormal);
  vec3 albedo = (texture(uTexture, vUv) * vColor).rgb;
  float h = vWorld.y;
  vec3 seabed = vec3(0.10, 0.22, 0.28);
  if (uTerrain.z > 0.5 && h < uTerrain.x - 30.0) {
    // Deep sea bed, under the water: one colour, no detail to work out.
    albedo *= seabed;
  } else {
    vec4 broad = texture(uDetail, vWorld.xz * 0.00023);  // cells of about 1100, 540, 270, 140 m
    vec4 fine = texture(uDetail, vWorld.xz * 0.021);     // 12, 6, 3, 1.5 m
    if (uTerrain.z > 0.5) {
      float slope = 1.0 - n.y;
      vec3 meadow = vec3(0.34, 0.45, 0.21);
      vec3 field = vec3(0.52, 0.54, 0.30);
      vec3 wood = vec3(0.24, 0.35, 0.17);
      vec3 scrub = vec3(0.44, 0.44, 0.32);
      vec3 rock = vec3(0.47, 0.43, 0.38);
      vec3 sand = vec3(0.76, 0.70, 0.53);
      vec3 snow = vec3(0.93, 0.94, 0.97);
      // Fields and meadows in patches with soft edges, darker copses here and there.
      vec3 c = mix(meadow, field, smoothstep(0.50, 0.58, broad.b * 0.75 + broad.a * 0.25));
      c = mix(c, wood, smoothstep(0.58, 0.70, broad.a) * 0.5);
      c *= 0.9 + 0.2 * fine.r;
      c = mix(c, scrub, smoothstep(260.0, 480.0, h + (broad.g - 0.5) * 160.0));
      float rocky = max(smoothstep(0.22, 0.36, slope + (fine.r - 0.5) * 0.14),
                        smoothstep(560.0, 680.0, h + (broad.a - 0.5) * 160.0));
      c = mix(c, rock * (0.82 + 0.36 * fine.g), rocky);
      float snowy = smoothstep(uTerrain.y - 30.0, uTerrain.y + 30.0, h + (broad.b - 0.5) * 140.0 + (broad.a - 0.5) * 40.0);
      c = mix(c, snow, snowy * (1.0 - smoothstep(0.45, 0.65, slope)));
      float beach = 1.0 - smoothstep(uTerrain.x - 1.5, uTerrain.x + 1.0, h + (fine.g - 0.5) * 3.0);
      c = mix(c, sand, beach);
      c = mix(c, seabed, smoothstep(6.0, 30.0, uTerrain.x - h));
      albedo *= c;
    }
    albedo *= 0.8 + 0.3 * (fine.b * 0.55 + fine.a * 0.45);
  }
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 lit = albedo * (uAmbient + uLightColor * diffuse);
  outColor = vec4(mix(lit, uFogColor, FogAmount(vWorld)), 1.0);
}
)";

// The sea: flat geometry, waves as travelling slopes in the normal; the sky reflected by the
// Fresnel term, a glint of the sun, and the surface's alpha (clear water over the sea bed) giving
// way to the reflection at grazing angles.
inline constexpr const char* kWaterFragmentBody = R"(
uniform sampler2D uDetail;
uniform vec4 uWater;  // x wave height, y time (s)
uniform vec3 uSkyZenith;
uniform vec3 uSkyHorizon;
vec2 Wave(vec2 p, vec2 dir, float frequency, float speed, float slope) {
  return dir * (slope * cos(dot(p, dir) * frequency + uWater.y * speed));
}
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  vec2 p = vWorld.xz;
  float d = distance(vWorld, uCameraPosition);
  float amplitude = clamp(uWater.x, 0.0, 4.0) * (1.0 - 0.8 * smoothstep(200.0, 2500.0, d));
  vec2 g = Wave(p, vec2(0.80, 0.60), 0.045, 1.1, 0.11) + Wave(p, vec2(-0.35, 0.94), 0.090, 1.7, 0.08) +
           Wave(p, vec2(0.97, -0.24), 0.190, 2.5, 0.06);
  vec4 ripple = texture(uDetail, p * 0.012 + vec2(uWater.y * 0.004, uWater.y * 0.003));
  g += (ripple.rg - 0.5) * 0.25;
  vec3 n = normalize(vec3(-g.x * amplitude, 1.0, -g.y * amplitude));
  vec3 v = normalize(uCameraPosition - vWorld);
  float facing = max(dot(n, v), 0.0);
  float grazing = 1.0 - facing, grazing2 = grazing * grazing;
  float fresnel = 0.02 + 0.98 * grazing2 * grazing2 * grazing;
  vec3 r = reflect(-v, n);
  // The reflected sky leans to the zenith's blue: waves tilt towards it more than a mirror would.
  vec3 sky = mix(uSkyHorizon, uSkyZenith, 0.35 + 0.65 * pow(clamp(r.y, 0.0, 1.0), 0.5));
  float diffuse = max(dot(n, -uLightDirection), 0.0);
  vec3 body = albedo.rgb * (uAmbient + uLightColor * (0.35 + 0.65 * diffuse));
  vec3 c = mix(body, sky, clamp(fresnel, 0.0, 0.6));
  // Crests and troughs of the small waves lighten and darken the water a little.
  c *= 1.0 + (ripple.b - 0.5) * 0.3 * min(amplitude, 1.0);
  float toward = max(dot(r, -uLightDirection), 0.0);
  float sheen = pow(toward, 40.0);
  float glint = sheen * sheen;
  glint *= glint;  // toward^160
  c += uLightColor * (glint * glint * 2.5 + sheen * 0.12);
  float alpha = mix(albedo.a, 1.0, clamp(fresnel * 1.5, 0.0, 1.0));
  outColor = vec4(mix(c, uFogColor, FogAmount(vWorld)), alpha);
}
)";

// The sky dome: a triangle over the whole viewport, coloured by view direction.
inline constexpr const char* kSkyVertex = R"(#version 300 es
out vec2 vNdc;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  vNdc = p;
  // On the far plane: drawn after the solid meshes, it colours only what they left uncovered.
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's view direction comes from unprojecting its far-plane point, so the matrix and
// uCameraPosition must describe the same camera. Fbm adds five octaves weighted 0.5 down to
// 0.03125, and dividing by their sum 0.96875 brings it back to 0..1. Clouds appear where the noise
// passes 1 - coverage: coverage 0.4 puts the edge at 0.6. The 0.12 added to up keeps the cloud
// coordinates finite at the horizon. Softness and scale must be above zero, since smoothstep is
// undefined for equal edges and scale is a divisor. The sun's disc fades out between about 1.6 and
// 2.6 degrees from its centre.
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

// Kept apart from the mesh head because sprites take no texture, normal or light. The fog text
// goes between this and the body.
inline constexpr const char* kSpriteFragmentHead = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
out vec4 outColor;
)";

// r is 0 at the middle of the quad, 1 at the middle of an edge and about 1.41 at a corner, so
// alpha is full up to 0.55 and gone from 1 on, leaving a round spot. A line passes uv (0.5, 0.5)
// at its four corners, which makes r 0 across it and keeps its full alpha.
inline constexpr const char* kSpriteFragmentBody = R"(
void main() {
  float r = length(vUv * 2.0 - 1.0);
  float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, r));
  outColor = vec4(mix(vColor.rgb, uFogColor, FogAmount(vWorld)), alpha);
}
)";

}  // namespace platform::shaders
