#pragma once

// The renderer's shaders, in the GLSL that both desktop GL 3.3 and OpenGL ES 3.0 accept (the
// #version line is added by GlProgram).
namespace blz::shaders {

// Instanced lit meshes: per vertex position, normal, uv; per instance the model matrix, colour,
// emission and uv transform (tiling xy, offset zw). Fog goes by depth along the camera's view
// axis, which interpolates exactly across even the largest triangle (the ground).
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iEmission;
layout(location = 9) in vec4 iUvTransform;
layout(location = 10) in float aOcclusion;  // baked: the share of the sky a corner sees
uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec3 uAmbient;
uniform vec3 uSkyLight;     // the ambient's share from above and
uniform vec3 uBounceLight;  // from below (both 1 for one flat ambient)
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform float uTwoSided;
#if SHADOWS
uniform mat4 uShadowMatrix;  // world to the shadow map's texture space
uniform float uShadowNormalOffset;
out vec3 vShadowPosition;
out vec3 vSunLight;
#endif
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
out vec3 vLight;
out float vDepth;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // For a rotation times a scale, the inverse transpose is the model divided by scale squared.
  vec3 scale2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = normalize(mat3(model) * (aNormal / max(scale2, vec3(1e-8))));
  // Sun and ambient per vertex: exact on flat faces, and most of the pixel cost saved.
  // Flat shapes are seen from both sides, so they take the light on either face. A corner that
  // sees less of the sky takes less of its light, and a little less of the sun's.
  vec3 ambient = uAmbient * mix(uBounceLight, uSkyLight, vNormal.y * 0.5 + 0.5) * aOcclusion;
  vec3 sun = (uSunColor * abs(dot(vNormal, uSunDirection)) * uTwoSided +
              uSunColor * max(dot(vNormal, uSunDirection), 0.0) * (1.0 - uTwoSided)) *
             (0.5 + 0.5 * aOcclusion);
#if SHADOWS
  vLight = ambient;
  vSunLight = sun;
  // Looked up a little off the surface, along its normal, so it does not shadow itself.
  vShadowPosition = (uShadowMatrix * vec4(world.xyz + vNormal * uShadowNormalOffset, 1.0)).xyz;
#else
  vLight = ambient + sun;
#endif
  vWorld = world.xyz;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vColor = iColor;
  vEmission = iEmission.rgb;
  vDepth = dot(world.xyz - uCameraPosition, uCameraForward);
  gl_Position = uViewProjection * world;
}
)";

// Built in variants (see GlProgram's defines): TEXTURED samples the main texture, POINT_LIGHTS
// is how many point lights and spots are summed (0 to 4), SHADOWS takes the sun's light through the
// shadow map (SOFT_SHADOWS: four filtered look-ups in place of one). A software rasteriser pays for
// every instruction of every pixel, so what a batch does not need is left out, not skipped.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
in vec3 vLight;
in float vDepth;
uniform sampler2D uTexture;
uniform vec4 uPointPositionRange[4];  // xyz, 1 / range squared
uniform vec3 uPointColor[4];
uniform vec4 uPointCone[4];  // a spot's direction, cos of half its cone (-2: a point light)
uniform vec3 uFog;  // 1 / (end - start), end, on (1) or off (0)
uniform vec3 uFogColor;
uniform int uAdditive;
#if SHADOWS
uniform mediump sampler2DShadow uShadowMap;
uniform float uShadowTexel;
in vec3 vShadowPosition;
in vec3 vSunLight;
// The share of the sun that reaches this point; fading to full light at the map's edge.
float sunShare() {
  vec3 p = vec3(vShadowPosition.xy, min(vShadowPosition.z, 1.0));
#if SOFT_SHADOWS
  float d = uShadowTexel * 0.75;
  float lit = 0.25 * (texture(uShadowMap, p + vec3(-d, -d, 0.0)) + texture(uShadowMap, p + vec3(d, -d, 0.0)) +
                      texture(uShadowMap, p + vec3(-d, d, 0.0)) + texture(uShadowMap, p + vec3(d, d, 0.0)));
#else
  float lit = texture(uShadowMap, p);
#endif
  vec2 edge = abs(vShadowPosition.xy * 2.0 - 1.0);
  return mix(lit, 1.0, smoothstep(0.8, 1.0, max(edge.x, edge.y)));
}
#endif
layout(location = 0) out vec4 fragColor;
void main() {
#if TEXTURED
  vec4 albedo = texture(uTexture, vUv) * vColor;
#else
  vec4 albedo = vColor;
#endif
#if SHADOWS
  vec3 light = vLight + vSunLight * sunShare();
#else
  vec3 light = vLight;
#endif
#if POINT_LIGHTS > 0
  vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    vec3 toLight = uPointPositionRange[i].xyz - vWorld;
    float distance2 = max(dot(toLight, toLight), 1e-6);
    float fade = max(1.0 - distance2 * uPointPositionRange[i].w, 0.0);
    float inverse = inversesqrt(distance2);
    vec4 cone = uPointCone[i];
    float aim = smoothstep(cone.w, mix(cone.w, 1.0, 0.3), -dot(toLight, cone.xyz) * inverse);
    light += uPointColor[i] * (fade * fade * aim * max(dot(n, toLight), 0.0) * inverse);
  }
#endif
  vec3 color = albedo.rgb * light + vEmission;
  float keep = 1.0 - uFog.z * clamp(1.0 - (uFog.y - vDepth) * uFog.x, 0.0, 1.0);
  color = uAdditive == 1 ? color * keep : mix(uFogColor, color, keep);
  fragColor = vec4(color, albedo.a);
}
)";

// Camera-facing particle quads; per instance centre and size, colour, and a stretch vector
// (velocity times stretch) that elongates the quad along the motion, with in w the frame of
// the texture's grid of uFrameColumns a side (left to right, top row first).
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iStretch;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform float uFrameColumns;
out vec2 vUv;
out vec4 vColor;
out float vDepth;
void main() {
  vec3 center = iCenterSize.xyz;
  // Near the camera one quad would cover much of the screen, and a software rasteriser pays
  // for each of its pixels however faint: no quad is longer or wider than a share of its
  // distance (about 40 % of the screen's height at a 60 degree field of view).
  float reach = max(dot(center - uCameraPosition, uCameraForward), 0.0) * 0.5;
  float size = min(iCenterSize.w, reach);
  vec3 right = uCameraRight;
  vec3 up = uCameraUp;
  float along = size;
  float motion = length(iStretch.xyz);
  float stretch = min(motion, reach);
  if (stretch > 1e-4) {
    up = iStretch.xyz / motion;
    vec3 side = cross(up, center - uCameraPosition);
    right = length(side) > 1e-5 ? normalize(side) : uCameraRight;
    along = size + stretch;
  }
  vec3 world = center + right * (aCorner.x * size * 0.5) + up * (aCorner.y * along * 0.5);
  // Textures are stored top row first, and v = 0 reads the top row: upright on the quad.
  vec2 cell = vec2(mod(iStretch.w, uFrameColumns), floor(iStretch.w / uFrameColumns));
  vUv = (vec2(aCorner.x * 0.5 + 0.5, 0.5 - aCorner.y * 0.5) + cell) / uFrameColumns;
  vColor = iColor;
  vDepth = dot(world - uCameraPosition, uCameraForward);
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in float vDepth;
uniform sampler2D uTexture;
uniform vec3 uFog;
uniform vec3 uFogColor;
uniform int uAdditive;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  float keep = 1.0 - uFog.z * clamp(1.0 - (uFog.y - vDepth) * uFog.x, 0.0, 1.0);
  color.rgb = uAdditive == 1 ? color.rgb * keep : mix(uFogColor, color.rgb, keep);
  fragColor = color;
}
)";

// A full-screen triangle on the far plane painting the sky gradient where nothing was drawn.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vNdc = corner;
  gl_Position = vec4(corner, 1.0, 1.0);
}
)";

inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
#if CLOUDS
uniform float uClock;       // seconds, for the clouds' drift
uniform float uCloudCover;  // 0 clear to 1 overcast
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
  vec2 i = floor(p);
  vec2 f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0, 1.0)), f.x), f.y);
}
// A layer of cloud high over the ground, seen along `direction`.
vec3 withClouds(vec3 color, vec3 direction) {
  vec2 p = direction.xz / (direction.y + 0.12) * 1.6 + vec2(uClock * 0.012, uClock * 0.005);
  float n = 0.55 * noise(p) + 0.3 * noise(p * 2.3 + 7.1) + 0.15 * noise(p * 5.1 + 3.7);
  float cover = smoothstep(1.0 - uCloudCover, 1.25 - uCloudCover, n) * smoothstep(0.0, 0.18, direction.y);
  // White by day, hardly lighter than the sky where the sky is dark.
  float daylight = clamp(dot(uHorizon, vec3(0.3, 0.55, 0.15)) * 1.4, 0.0, 1.0);
  vec3 cloud = mix(uHorizon, vec3(1.0, 0.99, 0.97), 0.7 * daylight) * (0.9 + 0.1 * n);
  return mix(color, cloud, cover * 0.9);
}
#endif
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float height = direction.y;
  vec3 color = height >= 0.0 ? mix(uHorizon, uTop, pow(height, 0.6)) : mix(uHorizon, uGround, min(-height * 6.0, 1.0));
#if CLOUDS
  if (height > 0.0) color = withClouds(color, direction);
#endif
  fragColor = vec4(color, 1.0);
}
)";

// The sun's shadow map: the depth of the same instanced meshes, nothing else.
inline constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (mat4(iModel0, iModel1, iModel2, iModel3) * vec4(aPosition, 1.0)); }
)";

inline constexpr const char* kDepthFragment = R"(
void main() {}
)";

// One triangle over the whole frame, for each pass of High's finish (PostProcess).
inline constexpr const char* kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The scene target stretched over the whole frame as a rectangle of two triangles (0, 1, 2) and
// (0, 2, 3) that ends at the frame's edges: a software rasteriser copies such a rectangle of one
// texture lookup a row at a time instead of shading it in blocks.
inline constexpr const char* kStretchVertex = R"(
out vec2 vUv;
void main() {
  int corner = gl_VertexID < 3 ? gl_VertexID : (gl_VertexID == 3 ? 0 : gl_VertexID - 2);
  vec2 uv = vec2(float(corner == 1 || corner == 2), float(corner >= 2));
  vUv = uv;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kPresentFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

// High quality's finish (PostProcess), each pass a full-frame triangle over uSource.
// The glow's source: the light above uGlow.x, fully from uGlow.y, of a 4x4 block of the scene.
inline constexpr const char* kGlowBrightFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
uniform vec2 uGlow;
layout(location = 0) out vec4 fragColor;
vec3 bright(vec2 at) {
  vec3 c = texture(uSource, at).rgb;
  return c * smoothstep(uGlow.x, uGlow.y, max(c.r, max(c.g, c.b)));
}
void main() {
  vec3 sum = bright(vUv + uTexel * vec2(-1.0, -1.0)) + bright(vUv + uTexel * vec2(1.0, -1.0)) +
             bright(vUv + uTexel * vec2(-1.0, 1.0)) + bright(vUv + uTexel * vec2(1.0, 1.0));
  fragColor = vec4(sum * 0.25, 1.0);
}
)";

// Nine texels of a Gaussian along uStep, in five filtered look-ups.
inline constexpr const char* kGlowBlurFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uStep;
layout(location = 0) out vec4 fragColor;
void main() {
  vec3 sum = texture(uSource, vUv).rgb * 0.2270;
  sum += (texture(uSource, vUv + uStep * 1.3846).rgb + texture(uSource, vUv - uStep * 1.3846).rgb) * 0.3162;
  sum += (texture(uSource, vUv + uStep * 3.2308).rgb + texture(uSource, vUv - uStep * 3.2308).rgb) * 0.0703;
  fragColor = vec4(sum, 1.0);
}
)";

// The scene and its glow into display range: unchanged up to a knee, then a shoulder that
// nears white without reaching it, so bright flames keep their shape. Luma goes to alpha for
// the edge smoothing.
inline constexpr const char* kToneFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform sampler2D uGlowTexture;
layout(location = 0) out vec4 fragColor;
const float kKnee = 0.75;
vec3 shoulder(vec3 c) {
  vec3 over = max(c - kKnee, 0.0);
  return min(c, vec3(kKnee)) + (1.0 - kKnee) * (1.0 - exp(-over / (1.0 - kKnee)));
}
void main() {
  vec3 c = texture(uSource, vUv).rgb + texture(uGlowTexture, vUv).rgb * 0.7;
  c = shoulder(max(c, 0.0));
  fragColor = vec4(c, dot(c, vec3(0.299, 0.587, 0.114)));
}
)";

// Fast approximate anti-aliasing: along the edge a pixel's neighbours show, a blend of the
// pixels either side of it, kept only where it stays inside the neighbours' range of luma.
inline constexpr const char* kEdgeSmoothFragment = R"(
in vec2 vUv;
uniform sampler2D uSource;
uniform vec2 uTexel;
layout(location = 0) out vec4 fragColor;
void main() {
  float nw = texture(uSource, vUv + vec2(-1.0, -1.0) * uTexel).a;
  float ne = texture(uSource, vUv + vec2(1.0, -1.0) * uTexel).a;
  float sw = texture(uSource, vUv + vec2(-1.0, 1.0) * uTexel).a;
  float se = texture(uSource, vUv + vec2(1.0, 1.0) * uTexel).a;
  vec4 middle = texture(uSource, vUv);
  float lo = min(middle.a, min(min(nw, ne), min(sw, se)));
  float hi = max(middle.a, max(max(nw, ne), max(sw, se)));
  vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
  float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
  along = clamp(along * scale, vec2(-8.0), vec2(8.0)) * uTexel;
  vec3 near = 0.5 * (texture(uSource, vUv - along / 6.0).rgb + texture(uSource, vUv + along / 6.0).rgb);
  vec3 wide = 0.5 * near + 0.25 * (texture(uSource, vUv - along * 0.5).rgb + texture(uSource, vUv + along * 0.5).rgb);
  float wideLuma = dot(wide, vec3(0.299, 0.587, 0.114));
  fragColor = vec4((wideLuma < lo || wideLuma > hi) ? near : wide, 1.0);
}
)";

// The UI: pixel-space quads, premultiplied colour times texel (from the UI atlas).
inline constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() { fragColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace blz::shaders
