/*
 * Holds the GLSL text that the GL backend compiles, as two vertex and fragment pairs plus one
 * full-screen vertex stage shared by the sky, copy, grayscale, blur and clay fragments. Data
 * passes from stage to stage through the "v" outputs, which must keep the same name and type on
 * both sides or the program will not link. The mesh pair also shares the wave function, pasted
 * into both texts, so that the lifted surface and its shading agree.
 */
#include "engine/drivers/gl/GlShaderSources.h"

namespace engine {

// The wave field is shared by the vertex stage (which lifts the surface) and the fragment stage (which
// shades with the exact slope, so the coarse plane still catches the light smoothly).
#define RIVERBOUND_WAVES                                                                         \
  "vec3 Wave(vec2 p, float t) {\n"                                                               \
  "  float a = p.x * 0.9 + t * 1.7, b = p.y * 1.3 - t * 1.1, c = (p.x + p.y) * 2.1 + t * 2.3;\n" \
  "  float h = 0.12 * sin(a) + 0.08 * sin(b) + 0.04 * sin(c);\n"                                 \
  "  float dx = 0.108 * cos(a) + 0.084 * cos(c);\n"                                              \
  "  float dz = 0.104 * cos(b) + 0.084 * cos(c);\n"                                              \
  "  return vec3(h, dx, dz);\n"                                                                  \
  "}\n"

// Wave returns the height and its slopes along x and z. Each slope factor is amplitude times
// frequency (0.12 * 0.9 = 0.108, 0.08 * 1.3 = 0.104, 0.04 * 2.1 = 0.084), so a changed wave needs
// its slopes changed too. Heights stay within 0.24 of the plane. The water normal (-dx, 1, -dz)
// replaces the mesh's own. Waves are taken at world positions, so neighbouring water meshes meet
// without a step.
const char* const GlShaderSources::kMeshVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec3 aNormal;\n"
    "layout(location = 2) in vec2 aUv;\n"
    "layout(location = 3) in vec4 aColor;\n"
    "uniform mat4 uModel;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform mat3 uNormalMatrix;\n"
    "uniform float uTime;\n"
    "uniform int uWater;\n"
    "out vec3 vWorld;\n"
    "out vec3 vNormal;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n" RIVERBOUND_WAVES
    "void main() {\n"
    "  vec4 world = uModel * vec4(aPosition, 1.0);\n"
    "  vec3 n = uNormalMatrix * aNormal;\n"
    "  if (uWater == 1) {\n"
    "    vec3 w = Wave(world.xz, uTime);\n"
    "    world.y += w.x;\n"
    "    n = vec3(-w.y, 1.0, -w.z);\n"
    "  }\n"
    "  vWorld = world.xyz;\n"
    "  vNormal = n;\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "  gl_Position = uViewProjection * world;\n"
    "}\n";

// Water moves only in y, so Wave at vWorld.xz gives the same field the vertex stage used. In
// uLightMask bits 0 and 1 admit the directional lights and bits 2 to 5 the point lights: mask 5
// lets in the first of each. Point light fades with the square of the remaining range, so at 5
// units of a range of 10 a quarter is left. Shine is added after the base colour is multiplied in,
// so it keeps the light's colour. Fog comes last and covers unlit surfaces too: from 45 to 260, a
// distance of 152.5 is half fog.
const char* const GlShaderSources::kMeshFragment =
    "#version 330 core\n"
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform vec4 uColor;\n"
    "uniform sampler2D uTexture;\n"
    "uniform int uHasTexture;\n"
    "uniform vec4 uTextureST;\n"
    "uniform int uLit;\n"
    "uniform int uWater;\n"
    "uniform float uTime;\n"
    "uniform vec3 uAmbient;\n"
    "uniform int uLightMask;\n"
    "uniform int uDirectionalCount;\n"
    "uniform vec3 uDirectionalDir[2];\n"
    "uniform vec3 uDirectionalColor[2];\n"
    "uniform int uPointCount;\n"
    "uniform vec3 uPointPosition[4];\n"
    "uniform vec3 uPointColor[4];\n"
    "uniform float uPointRange[4];\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uFogColor;\n"
    "uniform vec2 uFog;\n"
    "uniform vec3 uSkyColor;\n"
    "out vec4 fragColor;\n" RIVERBOUND_WAVES
    "void main() {\n"
    "  vec4 base = uColor * vColor;\n"
    "  if (uHasTexture == 1) base *= texture(uTexture, vUv * uTextureST.xy + uTextureST.zw);\n"
    "  vec3 n = normalize(vNormal);\n"
    "  vec3 toEye = normalize(uCameraPosition - vWorld);\n"
    "  if (uWater == 1) {\n"
    "    vec3 w = Wave(vWorld.xz, uTime);\n"
    "    n = normalize(vec3(-w.y, 1.0, -w.z));\n"
    "  }\n"
    "  vec3 rgb = base.rgb;\n"
    "  if (uLit == 1) {\n"
    "    if (!gl_FrontFacing) n = -n;\n"
    "    vec3 light = uAmbient;\n"
    "    vec3 shine = vec3(0.0);\n"
    "    float gloss = uWater == 1 ? 96.0 : 24.0;\n"
    "    float strength = uWater == 1 ? 0.9 : 0.15;\n"
    "    for (int i = 0; i < uDirectionalCount; ++i) {\n"
    "      if ((uLightMask & (1 << i)) == 0) continue;\n"
    "      vec3 l = -uDirectionalDir[i];\n"
    "      float d = max(dot(n, l), 0.0);\n"
    "      light += uDirectionalColor[i] * d;\n"
    "      if (d > 0.0) shine += uDirectionalColor[i] * pow(max(dot(n, normalize(l + toEye)), 0.0), gloss);\n"
    "    }\n"
    "    for (int i = 0; i < uPointCount; ++i) {\n"
    "      if ((uLightMask & (4 << i)) == 0) continue;\n"
    "      vec3 toLight = uPointPosition[i] - vWorld;\n"
    "      float dist = length(toLight);\n"
    "      float fall = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);\n"
    "      vec3 l = toLight / max(dist, 0.0001);\n"
    "      light += uPointColor[i] * max(dot(n, l), 0.0) * fall * fall;\n"
    "    }\n"
    "    rgb = base.rgb * light + shine * strength;\n"
    "    if (uWater == 1) {\n"
    "      float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 3.0);\n"
    "      rgb = mix(rgb, uSkyColor, 0.6 * fresnel);\n"
    "    }\n"
    "  }\n"
    "  float fog = clamp((length(uCameraPosition - vWorld) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, "
    "1.0);\n"
    "  fragColor = vec4(mix(rgb, uFogColor, fog), base.a);\n"
    "}\n";

// There is no model matrix: positions must arrive already in the space uViewProjection expects.
// Quads with different places and tints can therefore share one draw call.
const char* const GlShaderSources::kSpriteVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec2 aUv;\n"
    "layout(location = 2) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "out vec2 vUv;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "  vUv = aUv;\n"
    "  vColor = aColor;\n"
    "  gl_Position = uViewProjection * vec4(aPosition, 1.0);\n"
    "}\n";

// Nearly clear pixels are dropped so that they cannot write depth where depth writes are on. With
// an opaque tint the smallest non-zero 8-bit alpha, 1/255 or about 0.0039, still passes.
const char* const GlShaderSources::kSpriteFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "in vec4 vColor;\n"
    "uniform sampler2D uTexture;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = vColor * texture(uTexture, vUv);\n"
    "  if (c.a <= 0.002) discard;\n"
    "  fragColor = c;\n"
    "}\n";

// Needs no vertex buffer, only a bound vertex array and a draw of three vertices. Ids 0, 1 and 2
// give p = (0,0), (2,0) and (0,2), hence corners (-1,-1), (3,-1) and (-1,3). The part inside the
// viewport has vUv from 0 to 1, and there is no diagonal seam as with two triangles.
const char* const GlShaderSources::kFullScreenVertex =
    "#version 330 core\n"
    "out vec2 vUv;\n"
    "void main() {\n"
    "  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));\n"
    "  vUv = p;\n"
    "  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);\n"
    "}\n";

// In perspective, the pixel is unprojected on the near and far planes and the difference is the
// view ray; the divisions by w must come before the subtraction. Orthographic rays are all
// parallel and would give one flat colour, so there the height on screen stands in, y running from
// -0.3 to 0.6 before normalizing. Both branches give uHorizon at y = 0, so no line shows, and the
// sign flip keeps pow away from negative bases. uSunDirection points the way the light travels,
// hence the minus.
const char* const GlShaderSources::kSkyFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform mat4 uInverseViewProjection;\n"
    "uniform int uOrthographic;\n"
    "uniform vec3 uZenith;\n"
    "uniform vec3 uHorizon;\n"
    "uniform vec3 uGround;\n"
    "uniform vec3 uSunDirection;\n"
    "uniform vec3 uSunColor;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec2 ndc = vUv * 2.0 - 1.0;\n"
    "  vec3 dir;\n"
    "  if (uOrthographic == 1) {\n"
    "    dir = normalize(vec3(0.0, 0.15 + ndc.y * 0.45, 1.0));\n"
    "  } else {\n"
    "    vec4 a = uInverseViewProjection * vec4(ndc, -1.0, 1.0);\n"
    "    vec4 b = uInverseViewProjection * vec4(ndc, 1.0, 1.0);\n"
    "    dir = normalize(b.xyz / b.w - a.xyz / a.w);\n"
    "  }\n"
    "  vec3 c = dir.y >= 0.0 ? mix(uHorizon, uZenith, pow(dir.y, 0.55))\n"
    "                        : mix(uHorizon, uGround, pow(-dir.y, 0.35));\n"
    "  c += uSunColor * pow(max(dot(dir, -uSunDirection), 0.0), 180.0);\n"
    "  fragColor = vec4(c, 1.0);\n"
    "}\n";

// Takes one sample per pixel, so when the sizes differ the source texture's own filter does the
// scaling.
const char* const GlShaderSources::kCopyFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform sampler2D uSource;\n"
    "uniform vec2 uTexel;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  fragColor = texture(uSource, vUv);\n"
    "}\n";

// The weights add up to 1, so white stays white; pure green becomes a grey of 0.587. Alpha passes
// through unchanged.
const char* const GlShaderSources::kGrayscaleFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform sampler2D uSource;\n"
    "uniform vec2 uTexel;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 c = texture(uSource, vUv);\n"
    "  float y = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
    "  fragColor = vec4(y, y, y, c.a);\n"
    "}\n";

// Takes 25 samples 1.5 texels apart, reaching 3 texels each way, with weights falling from 1 in
// the centre to about 0.17 in the corners. Dividing by the summed weights keeps the brightness, so
// the falloff can be changed without rescaling.
const char* const GlShaderSources::kBlurFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform sampler2D uSource;\n"
    "uniform vec2 uTexel;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec4 sum = vec4(0.0);\n"
    "  float total = 0.0;\n"
    "  for (int y = -2; y <= 2; ++y)\n"
    "    for (int x = -2; x <= 2; ++x) {\n"
    "      float w = exp(-float(x * x + y * y) / 4.5);\n"
    "      sum += w * texture(uSource, vUv + vec2(float(x), float(y)) * uTexel * 1.5);\n"
    "      total += w;\n"
    "    }\n"
    "  fragColor = sum / total;\n"
    "}\n";

#undef RIVERBOUND_WAVES

// The wobble shifts the picture by at most 0.004 * uDistortion per axis, and the clamp keeps
// samples inside it. Tones snap to eight levels per channel: 0.5 becomes 4/7, about 0.57. The
// grain uses the unshifted vUv, so it stays still while the picture moves; it repeats a
// quarter-wide atlas cell four times across and three times up. Grain scales brightness by 0.72 to
// 1.12, which is why the end result is clamped. uInverse acts as a switch at 0.5, not as a blend.
const char* const GlShaderSources::kClayFragment =
    "#version 330 core\n"
    "in vec2 vUv;\n"
    "uniform sampler2D uSource;\n"
    "uniform sampler2D uBackground;\n"
    "uniform vec2 uTexel;\n"
    "uniform float uTime;\n"
    "uniform float uDistortion;\n"
    "uniform float uDotSize;\n"
    "uniform vec2 uCell;\n"
    "uniform float uInverse;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "  vec2 wobble = vec2(sin(vUv.y * 37.0 + uTime * 1.9), cos(vUv.x * 41.0 + uTime * 1.3));\n"
    "  vec2 uv = clamp(vUv + wobble * uDistortion * 0.004, vec2(0.0), vec2(1.0));\n"
    "  vec4 c = texture(uSource, uv);\n"
    "  vec3 tone = floor(c.rgb * 7.0 + 0.5) / 7.0;\n"
    "  vec2 cellPx = vUv / (uTexel * max(uDotSize, 0.25) * 5.0);\n"
    "  float spot = smoothstep(0.55, 0.15, length(fract(cellPx) - 0.5));\n"
    "  vec3 grain = texture(uBackground, uCell + fract(vUv * vec2(4.0, 3.0)) * 0.25).rgb;\n"
    "  vec3 col = tone * (0.72 + 0.4 * grain) * (0.9 + 0.1 * spot);\n"
    "  col = mix(col, vec3(1.0) - col, step(0.5, uInverse));\n"
    "  fragColor = vec4(clamp(col, 0.0, 1.0), c.a);\n"
    "}\n";

}  // namespace engine
