#pragma once

// The renderer's shaders, in the GLSL that both desktop GL 3.3 and OpenGL ES 3.0 accept (the
// #version line is added by GlProgram).
namespace blz::shaders {

// Instanced lit meshes: per vertex position, normal, uv; per instance the model matrix, colour,
// emission and uv transform (tiling xy, offset zw).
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
uniform mat4 uViewProjection;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vEmission;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec4 world = model * vec4(aPosition, 1.0);
  // For a rotation times a scale, the inverse transpose is the model divided by scale squared.
  vec3 scale2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
  vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
  vWorld = world.xyz;
  vUv = aUv * iUvTransform.xy + iUvTransform.zw;
  vColor = iColor;
  vEmission = iEmission.rgb;
  gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kMeshFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vEmission;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // towards the sun
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[4];
uniform vec3 uPointColor[4];
uniform int uFogOn;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform int uAdditive;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 albedo = texture(uTexture, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = uAmbient + uSunColor * max(dot(n, uSunDirection), 0.0);
  for (int i = 0; i < 4; ++i) {
    if (i >= uPointCount) break;
    vec3 toLight = uPointPositionRange[i].xyz - vWorld;
    float distance = length(toLight);
    float fade = clamp(1.0 - distance / uPointPositionRange[i].w, 0.0, 1.0);
    light += uPointColor[i] * fade * fade * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
  }
  vec3 color = albedo.rgb * light + vEmission;
  if (uFogOn == 1) {
    float distance = length(vWorld - uCameraPosition);
    float keep = clamp((uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color = uAdditive == 1 ? color * keep : mix(uFogColor, color, keep);
  }
  fragColor = vec4(color, albedo.a);
}
)";

// Camera-facing particle quads; per instance centre and size, colour, and a stretch vector
// (velocity times stretch) that elongates the quad along the motion.
inline constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCenterSize;
layout(location = 2) in vec4 iColor;
layout(location = 3) in vec4 iStretch;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
uniform vec3 uCameraPosition;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  vec3 center = iCenterSize.xyz;
  float size = iCenterSize.w;
  vec3 right = uCameraRight;
  vec3 up = uCameraUp;
  float along = size;
  float stretch = length(iStretch.xyz);
  if (stretch > 1e-4) {
    up = iStretch.xyz / stretch;
    vec3 side = cross(up, center - uCameraPosition);
    right = length(side) > 1e-5 ? normalize(side) : uCameraRight;
    along = size + stretch;
  }
  vec3 world = center + right * (aCorner.x * size * 0.5) + up * (aCorner.y * along * 0.5);
  vUv = aCorner * 0.5 + 0.5;
  vColor = iColor;
  vWorld = world;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kParticleFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec3 uCameraPosition;
uniform int uFogOn;
uniform vec2 uFogRange;
uniform vec3 uFogColor;
uniform int uAdditive;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 color = texture(uTexture, vUv) * vColor;
  if (uFogOn == 1) {
    float distance = length(vWorld - uCameraPosition);
    float keep = clamp((uFogRange.y - distance) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0);
    color.rgb = uAdditive == 1 ? color.rgb * keep : mix(uFogColor, color.rgb, keep);
  }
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
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 nearPoint = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
  vec4 farPoint = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
  float height = direction.y;
  vec3 color = height >= 0.0 ? mix(uHorizon, uTop, pow(height, 0.6)) : mix(uHorizon, uGround, min(-height * 6.0, 1.0));
  fragColor = vec4(color, 1.0);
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
