/*
 * Renders each frame into an off-screen picture and copies that to the window at the end.
 * BeginFrame sizes and clears the picture, DrawCamera fills it or a render texture, Blit and
 * PresentCamera run full-screen passes, and EndFrame adds the overlays and does the copy. Within a
 * camera, solid meshes come first, then see-through ones, then the quad passes that share batch_.
 * GL state carries over from pass to pass, so each one sets what it depends on. The lists drawn_
 * and later_ are scratch space, refilled for each camera.
 */
#include "engine/drivers/gl/GlRenderBackend.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/drivers/gl/GlMeshBuffers.h"
#include "engine/drivers/gl/GlShaderSources.h"
#include "engine/drivers/gl/GlWindow.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ClippedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteTextMesh.h"
#include "engine/vehicles/MiniMap.h"
#include "engine/vehicles/MiniMapMarker.h"

namespace engine {

namespace {

// Multiplies each ancestor's matrix on the left, so the object's own scale, rotation and position
// apply first and the root's last. Nothing is cached: the cost grows with the depth of the
// hierarchy at every call.
Matrix4x4 LocalToWorld(const Transform& t) {
  Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  for (const Transform* p = t.parent(); p; p = p->parent())
    m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
  return m;
}

// Determinant of the upper-left 3x3 part. Only its sign matters to DrawMesh: a scale of (-1, 1, 1)
// gives -1, meaning the object is mirrored.
float Determinant3(const Matrix4x4& m) {
  return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(1, 2) * m.at(2, 1)) -
         m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(1, 2) * m.at(2, 0)) +
         m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(1, 1) * m.at(2, 0));
}

void SetColor3(GLint location, const Color& c) {
  glUniform3f(location, c.r, c.g, c.b);
}

// Relies on the anchors being numbered row by row from the top left, three to a row. Value 5 has
// column 2 and row 1, which gives (1, 0.5); value 0 gives (0, 1), the top left.
Vector2 PivotOf(TextAnchor anchor) {
  const int i = static_cast<int>(anchor);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

// Stands in when a text's font size is zero or less.
constexpr float kDefaultFontSize = 13;
// Turns font sizes into world units: the default size of 13 becomes 1.3 units.
constexpr float kFontPixelsPerUnit = 10;

}  // namespace

GlRenderBackend::GlRenderBackend(GlWindow& window) : window_(window), life_(window.contextLife()) {}

GlRenderBackend::~GlRenderBackend() {
  // emptyVao_ is still 0 when Init stopped before making it, and a dead context has already taken
  // the name with it.
  if (emptyVao_ && life_->alive) glDeleteVertexArrays(1, &emptyVao_);
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(GlWindow& window, std::string& error) {
  std::unique_ptr<GlRenderBackend> b(new GlRenderBackend(window));
  // On failure the half-built backend is destroyed on return and `error` tells the caller why.
  if (!b->Init(error)) return nullptr;
  return b;
}

// Stops at the first step that fails. The destructor has to cope with each such half-finished
// state.
bool GlRenderBackend::Init(std::string& error) {
  MeshProgram& m = mesh_;
  if (!m.program.Build("mesh", GlShaderSources::kMeshVertex, GlShaderSources::kMeshFragment, life_, error))
    return false;
  const GlProgram& p = m.program;
  m.model = p.Uniform("uModel");
  m.viewProjection = p.Uniform("uViewProjection");
  m.normalMatrix = p.Uniform("uNormalMatrix");
  m.time = p.Uniform("uTime");
  m.water = p.Uniform("uWater");
  m.color = p.Uniform("uColor");
  m.texture = p.Uniform("uTexture");
  m.hasTexture = p.Uniform("uHasTexture");
  m.textureST = p.Uniform("uTextureST");
  m.lit = p.Uniform("uLit");
  m.ambient = p.Uniform("uAmbient");
  m.lightMask = p.Uniform("uLightMask");
  m.directionalCount = p.Uniform("uDirectionalCount");
  m.directionalDir = p.Uniform("uDirectionalDir");
  m.directionalColor = p.Uniform("uDirectionalColor");
  m.pointCount = p.Uniform("uPointCount");
  m.pointPosition = p.Uniform("uPointPosition");
  m.pointColor = p.Uniform("uPointColor");
  m.pointRange = p.Uniform("uPointRange");
  m.cameraPosition = p.Uniform("uCameraPosition");
  m.fogColor = p.Uniform("uFogColor");
  m.fog = p.Uniform("uFog");
  m.skyColor = p.Uniform("uSkyColor");

  if (!sky_.program.Build("sky", GlShaderSources::kFullScreenVertex, GlShaderSources::kSkyFragment, life_,
                          error))
    return false;
  sky_.inverseViewProjection = sky_.program.Uniform("uInverseViewProjection");
  sky_.orthographic = sky_.program.Uniform("uOrthographic");
  sky_.zenith = sky_.program.Uniform("uZenith");
  sky_.horizon = sky_.program.Uniform("uHorizon");
  sky_.ground = sky_.program.Uniform("uGround");
  sky_.sunDirection = sky_.program.Uniform("uSunDirection");
  sky_.sunColor = sky_.program.Uniform("uSunColor");

  // RunEffect uses the Effect value as an index into effects_, so this order must match the
  // enumerators: copy, grayscale, blur. A new effect needs an entry here and a place in effects_.
  const struct {
    const char* name;
    const char* source;
  } effects[3] = {{"copy", GlShaderSources::kCopyFragment},
                  {"grayscale", GlShaderSources::kGrayscaleFragment},
                  {"blur", GlShaderSources::kBlurFragment}};
  for (size_t i = 0; i < effects_.size(); ++i) {
    EffectProgram& e = effects_[i];
    if (!e.program.Build(effects[i].name, GlShaderSources::kFullScreenVertex, effects[i].source, life_,
                         error))
      return false;
    e.source = e.program.Uniform("uSource");
    e.texel = e.program.Uniform("uTexel");
  }

  if (!clay_.program.Build("clay", GlShaderSources::kFullScreenVertex, GlShaderSources::kClayFragment, life_,
                           error))
    return false;
  clay_.source = clay_.program.Uniform("uSource");
  clay_.background = clay_.program.Uniform("uBackground");
  clay_.texel = clay_.program.Uniform("uTexel");
  clay_.time = clay_.program.Uniform("uTime");
  clay_.distortion = clay_.program.Uniform("uDistortion");
  clay_.dotSize = clay_.program.Uniform("uDotSize");
  clay_.cell = clay_.program.Uniform("uCell");
  clay_.inverse = clay_.program.Uniform("uInverse");

  if (!batch_.Init(life_, error)) return false;
  if (!font_.Load(GlFont::kDefaultPath, life_, error)) return false;
  // The painter takes a reference to the cache, so the cache has to exist before the painter is
  // made.
  textures_ = std::make_unique<GlTextureCache>(life_);
  painter_ = std::make_unique<GlInterfacePainter>(batch_, font_, *textures_);

  // A soft round spot for particles, brightest in the middle.
  constexpr int kDisc = 64;
  std::vector<uint8_t> disc(kDisc * kDisc * 4);
  for (int y = 0; y < kDisc; ++y)
    for (int x = 0; x < kDisc; ++x) {
      // Takes the pixel's centre to the range -1 to 1: column 0 gives 0.5 / 64 * 2 - 1 = -0.984,
      // and column 63 gives 0.984, so the spot is symmetric.
      const float dx = (static_cast<float>(x) + 0.5f) / kDisc * 2 - 1;
      const float dy = (static_cast<float>(y) + 0.5f) / kDisc * 2 - 1;
      // Falls from 1 at the centre to 0 at radius 1. The corners lie farther out and are clamped
      // to 0, so the square's outline never shows.
      const float fall = Mathf::Clamp01(1 - std::sqrt(dx * dx + dy * dy));
      uint8_t* px = &disc[static_cast<size_t>((y * kDisc + x) * 4)];
      // White leaves the hue wholly to the particle's own colour; the shape lives in alpha alone.
      px[0] = px[1] = px[2] = 255;
      // A smoothstep curve, flat at both ends, avoids a sharp peak and a visible rim. With fall
      // 0.5 it gives 0.25 * 2 = 0.5, stored as 128.
      px[3] = static_cast<uint8_t>(fall * fall * (3 - 2 * fall) * 255.0f + 0.5f);
    }
  particleDisc_ = std::make_unique<GlTexture>(life_);
  particleDisc_->Set(kDisc, kDisc, 4, disc.data(), true, false);

  screen_ = std::make_unique<GlRenderTarget>(life_);
  scratch_ = std::make_unique<GlRenderTarget>(life_);
  // Core GL refuses to draw without a vertex array bound, even when no vertex attributes are read.
  // The full-screen passes bind this one.
  glGenVertexArrays(1, &emptyVao_);
  // These pointers are compared with a material's shader in EffectFor and Blit, which saves
  // comparing names for each pass.
  grayscale_ = Shader::Known("Hidden/Grayscale");
  blur_ = Shader::Known("Hidden/Blur");
  clayShader_ = Shader::Known("ClayShader/Clay");
  drawn_.reserve(256);
  later_.reserve(256);
  surfaces_.reserve(32);
  // GL records errors rather than returning them, so one check here covers the object creation and
  // uploads above.
  const GLenum status = glGetError();
  if (status != GL_NO_ERROR) {
    error = "GL backend set-up failed with GL error " + std::to_string(status);
    return false;
  }
  return true;
}

void GlRenderBackend::BeginFrame(int screenWidth, int screenHeight) {
  // A window of zero size would ask for an empty render target, hence at least one pixel each way.
  screenWidth_ = std::max(screenWidth, 1);
  screenHeight_ = std::max(screenHeight, 1);
  meshesDrawn_ = 0;
  // Storage is remade only when the size changes; otherwise last frame's target is used again.
  if (screen_->width() != screenWidth_ || screen_->height() != screenHeight_)
    screen_->Resize(screenWidth_, screenHeight_);
  glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
  glViewport(0, 0, screenWidth_, screenHeight_);
  // glClear obeys the scissor, the colour mask and the depth mask. Left as an earlier pass set
  // them, parts of the old picture or its depth would survive.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  painter_->CollectCanvases();
}

// A render texture is drawn over its full area and pixelRect is ignored; only the screen picture
// is split into rectangles. The rectangle really used comes back in `viewport`.
void GlRenderBackend::BindTarget(RenderTexture* target, const Rect& pixelRect, Rect& viewport) {
  int x = 0, y = 0, w = 0, h = 0;
  if (target) {
    GlRenderTarget& t = GlRenderTarget::For(*target, life_);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer());
    w = t.width();
    h = t.height();
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
    // Rounds to the nearest pixel, so 639.6 becomes 640. Width and height stay at least 1, however
    // small the camera's rectangle.
    x = static_cast<int>(std::lround(pixelRect.x));
    y = static_cast<int>(std::lround(pixelRect.y));
    w = std::max(1, static_cast<int>(std::lround(pixelRect.width)));
    h = std::max(1, static_cast<int>(std::lround(pixelRect.height)));
  }
  glViewport(x, y, w, h);
  // The viewport does not limit glClear, but the scissor does. Without it a camera covering part
  // of the screen would wipe what other cameras drew beside it.
  glScissor(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  viewport = Rect(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h));
}

// The sky case reads sunDirection_ and sunColor_, so SetUpLights has to run first for the same
// view.
void GlRenderBackend::Clear(const CameraView& view, const Matrix4x4& viewProjection) {
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  switch (view.clearFlags) {
    case CameraClearFlags::SolidColor:
      // Alpha is cleared to 1 whatever the background colour's alpha, since DrawCamera masks alpha
      // writes afterwards.
      glClearColor(view.backgroundColor.r, view.backgroundColor.g, view.backgroundColor.b, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Skybox: {
      // Colour needs no clear because the sky covers the whole viewport.
      glClear(GL_DEPTH_BUFFER_BIT);
      // Turning the depth test off also stops depth writes, so the sky leaves the cleared depth in
      // place and the scene draws over it.
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_BLEND);
      glDisable(GL_CULL_FACE);
      sky_.program.Use();
      // The inverse leads from clip space back to the world, as the sky pass has only screen
      // positions to start from.
      const Matrix4x4 inverse = viewProjection.Inverse();
      glUniformMatrix4fv(sky_.inverseViewProjection, 1, GL_FALSE, inverse.m);
      glUniform1i(sky_.orthographic, view.camera->orthographic ? 1 : 0);
      SetColor3(sky_.zenith, atmosphere_.zenith);
      SetColor3(sky_.horizon, atmosphere_.horizon);
      SetColor3(sky_.ground, atmosphere_.ground);
      glUniform3f(sky_.sunDirection, sunDirection_.x, sunDirection_.y, sunDirection_.z);
      glUniform3f(sky_.sunColor, sunColor_.r, sunColor_.g, sunColor_.b);
      glBindVertexArray(emptyVao_);
      // One oversized triangle covers the viewport. No arrays are bound, so its three corners come
      // from the vertex shader.
      glDrawArrays(GL_TRIANGLES, 0, 3);
      break;
    }
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    // Colour and depth both stay, so this camera's objects are still hidden by what was drawn
    // before.
    case CameraClearFlags::Nothing:
      break;
  }
}

// Fills the arrays with at most two directional and four other lights, taken in list order;
// further ones are skipped. Intensity is multiplied into the colour here, so it needs no uniform
// of its own.
void GlRenderBackend::SetUpLights(const CameraView& view) {
  directionalCount_ = pointCount_ = 0;
  // With no directional light the sun stays black in the sky.
  sunColor_ = Color(0, 0, 0, 0);
  for (Light* l : view.lights) {
    if (!l || !l->isActiveAndEnabled()) continue;
    const Color c(l->color.r * l->intensity, l->color.g * l->intensity, l->color.b * l->intensity, 1);
    if (l->type == LightType::Directional) {
      if (directionalCount_ == 2) continue;
      const Vector3 d = l->transform().forward();
      const auto i = static_cast<size_t>(directionalCount_);
      // Vectors are laid end to end as glUniform3fv expects: light 1 fills elements 3 to 5.
      directionalDirs_[i * 3] = d.x, directionalDirs_[i * 3 + 1] = d.y, directionalDirs_[i * 3 + 2] = d.z;
      directionalColors_[i * 3] = c.r, directionalColors_[i * 3 + 1] = c.g,
                             directionalColors_[i * 3 + 2] = c.b;
      // Slots 0 and 1 of lightMasks_ belong to directional lights, slots 2 to 5 to the others.
      // LightMaskFor reads them by the same split.
      lightMasks_[i] = l->cullingMask;
      // The first directional light accepted acts as the sun. Its colour is capped at 1, so a
      // channel of 0.8 at intensity 2 gives 1 here, while the meshes are lit with the full 1.6.
      if (directionalCount_ == 0) {
        sunDirection_ = d;
        sunColor_ = Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1);
      }
      ++directionalCount_;
    } else {
      if (pointCount_ == 4) continue;
      const Vector3 p = l->transform().position();
      const auto i = static_cast<size_t>(pointCount_);
      pointPositions_[i * 3] = p.x, pointPositions_[i * 3 + 1] = p.y, pointPositions_[i * 3 + 2] = p.z;
      pointColors_[i * 3] = c.r, pointColors_[i * 3 + 1] = c.g, pointColors_[i * 3 + 2] = c.b;
      pointRanges_[i] = l->range;
      lightMasks_[2 + i] = l->cullingMask;
      ++pointCount_;
    }
  }
}

// Packs the lights that reach a layer into bits: 0 and 1 for directional lights, 2 to 5 for point
// lights, in the order of the uniform arrays. Directional light 0 with point light 1 gives 1 | 8 =
// 9.
int GlRenderBackend::LightMaskFor(int layer) const {
  int mask = 0;
  for (int i = 0; i < directionalCount_; ++i)
    if ((lightMasks_[static_cast<size_t>(i)] >> layer) & 1) mask |= 1 << i;
  for (int i = 0; i < pointCount_; ++i)
    if ((lightMasks_[static_cast<size_t>(2 + i)] >> layer) & 1) mask |= 4 << i;
  return mask;
}

// Sorts a material by its shader's name and remembers the answer by shader pointer, so the strings
// are compared only the first time. A missing material or shader counts as lit. The cached answer
// assumes that a shader keeps its name.
GlRenderBackend::Surface GlRenderBackend::SurfaceFor(const Material* material) {
  const Shader* shader = material ? material->shader() : nullptr;
  if (!shader) return Surface::Lit;
  for (const SurfaceOf& s : surfaces_)
    if (s.shader == shader) return s.surface;
  const std::string& n = shader->name();
  Surface surface = Surface::Lit;
  // The exact name "Unlit/Transparent" has to be tested before the "Unlit/" prefix, or it would be
  // taken for a solid surface and drawn without blending.
  if (n == "Water")
    surface = Surface::Water;
  else if (n == "Unlit/Transparent" || n.starts_with("Particles/") || n.starts_with("Sprites/") ||
           n.starts_with("UI/") || n.starts_with("GUI/"))
    surface = Surface::Transparent;
  else if (n.starts_with("Unlit/"))
    surface = Surface::Unlit;
  surfaces_.push_back({shader, surface});
  return surface;
}

// Expects the mesh program in use with the camera's uniforms already set, as DrawCamera does; only
// values that differ per object are sent here. It may leave the front face flipped for the next
// caller.
void GlRenderBackend::DrawMesh(const Renderer& renderer, Mesh& mesh, const Material* material,
                               Surface surface) {
  GlMeshBuffers* buffers = GlMeshBuffers::For(mesh, life_);
  // Meshes with nothing to draw are left out of meshesDrawn_ too.
  if (!buffers || buffers->indexCount() == 0) return;
  const Matrix4x4 model = LocalToWorld(renderer.transform());
  Matrix4x4 linear = model;
  // Elements 12 to 14 hold the translation, which must not move directions.
  linear.m[12] = linear.m[13] = linear.m[14] = 0;
  // The inverse transpose keeps normals at right angles to stretched surfaces: a scale of (2, 1,
  // 1) multiplies a normal's x by 0.5, not 2.
  const Matrix4x4 normal = linear.Inverse().Transpose();
  // Picks the 3x3 part column by column, skipping the fourth element of each column.
  const float n3[9] = {normal.m[0], normal.m[1], normal.m[2], normal.m[4], normal.m[5],
                       normal.m[6], normal.m[8], normal.m[9], normal.m[10]};
  // A mirroring scale turns the triangles over; the front stays the side the normals face.
  glFrontFace(Determinant3(model) < 0 ? GL_CCW : GL_CW);
  glUniformMatrix4fv(mesh_.model, 1, GL_FALSE, model.m);
  glUniformMatrix3fv(mesh_.normalMatrix, 1, GL_FALSE, n3);
  Color color = Color::white();
  GLuint texture = 0;
  Vector2 offset, scale(1, 1);
  if (material) {
    // A shader without a colour property draws in plain white, which leaves the texture's colours
    // alone.
    if (material->HasProperty(Material::kColorId)) color = material->color();
    if (Texture2D* t = material->mainTexture().get()) {
      texture = textures_->Of(*t);
      offset = material->mainTextureOffset();
      scale = material->mainTextureScale();
    }
  }
  glUniform4f(mesh_.color, color.r, color.g, color.b, color.a);
  // With no texture, name 0 is bound and this flag tells the shader so.
  glUniform1i(mesh_.hasTexture, texture ? 1 : 0);
  glUniform4f(mesh_.textureST, scale.x, scale.y, offset.x, offset.y);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(mesh_.lit, surface == Surface::Lit || surface == Surface::Water ? 1 : 0);
  glUniform1i(mesh_.water, surface == Surface::Water ? 1 : 0);
  // Depends on the object's layer, so it is worked out for each draw rather than once per camera.
  glUniform1i(mesh_.lightMask, LightMaskFor(renderer.gameObject().layer()));
  glBindVertexArray(buffers->vao());
  // The null pointer means offset 0 in the index buffer held by the vertex array.
  glDrawElements(GL_TRIANGLES, buffers->indexCount(), GL_UNSIGNED_INT, nullptr);
  ++meshesDrawn_;
}

void GlRenderBackend::DrawCamera(const CameraView& view, RenderTexture* target) {
  Rect viewport;
  BindTarget(target, view.pixelRect, viewport);
  // Matrices apply right to left: world to camera first, then projection.
  const Matrix4x4 viewProjection = view.projection * view.worldToCamera;
  cameraPosition_ = view.camera->transform().position();
  // Has to come before Clear, which paints the sun from these lights.
  SetUpLights(view);
  // Distant objects should fade into what lies behind them: the flat background if there is one,
  // otherwise the horizon colour.
  const Color fogColor =
      view.clearFlags == CameraClearFlags::SolidColor ? view.backgroundColor : atmosphere_.horizon;
  Clear(view, viewProjection);

  // Alpha stays as cleared (opaque): the screen picture is what screenshots read.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);

  mesh_.program.Use();
  glUniformMatrix4fv(mesh_.viewProjection, 1, GL_FALSE, viewProjection.m);
  glUniform1f(mesh_.time, static_cast<float>(Time::time));
  glUniform1i(mesh_.texture, 0);
  SetColor3(mesh_.ambient, atmosphere_.ambient);
  glUniform1i(mesh_.directionalCount, directionalCount_);
  // Both slots are sent whatever the count, and likewise the four point slots below. Entries past
  // the count may hold values from an earlier camera, so the counts must go up with them.
  glUniform3fv(mesh_.directionalDir, 2, directionalDirs_.data());
  glUniform3fv(mesh_.directionalColor, 2, directionalColors_.data());
  glUniform1i(mesh_.pointCount, pointCount_);
  glUniform3fv(mesh_.pointPosition, 4, pointPositions_.data());
  glUniform3fv(mesh_.pointColor, 4, pointColors_.data());
  glUniform1fv(mesh_.pointRange, 4, pointRanges_.data());
  glUniform3f(mesh_.cameraPosition, cameraPosition_.x, cameraPosition_.y, cameraPosition_.z);
  SetColor3(mesh_.fogColor, fogColor);
  // Fog is complete by the far plane at the latest, so objects fade out before they are clipped.
  // With fogEnd 1000 and a far plane at 300, it ends at 300 and starts no later than 150.
  const float fogEnd = std::min(atmosphere_.fogEnd, view.camera->farClipPlane);
  glUniform2f(mesh_.fog, std::min(atmosphere_.fogStart, fogEnd * 0.5f), fogEnd);
  SetColor3(mesh_.skyColor, atmosphere_.horizon);

  drawn_.clear();
  later_.clear();
  for (Renderer* r : view.renderers) {
    if (!r) continue;
    Mesh* mesh = r->drawnMesh();
    // Renderers without a mesh wait in later_ until DrawSprites picks out the kinds it knows.
    if (!mesh) {
      later_.push_back(r);
      continue;
    }
    const auto& materials = r->sharedMaterials();
    // Only the first material is used, for the whole mesh.
    const Material* material = materials.empty() ? nullptr : materials.front().get();
    const Surface surface = SurfaceFor(material);
    if (surface == Surface::Lit || surface == Surface::Unlit) {
      // Solid surfaces need no sorting, since the depth test settles which one is in front.
      DrawMesh(*r, *mesh, material, surface);
    } else {
      // One depth for the whole object, taken at its position; camera-space z grows with distance
      // here.
      const float depth = view.worldToCamera.MultiplyPoint3x4(r->transform().position()).z;
      drawn_.push_back({r, 0, depth, drawn_.size()});
    }
  }
  // See-through surfaces after the solid ones, farthest first.
  std::sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) {
    // std::sort may reorder equals, so ties fall back to list order. Otherwise surfaces at the
    // same depth could swap places between frames.
    return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
  });
  if (!drawn_.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const Drawn& d : drawn_) {
      const auto& materials = d.renderer->sharedMaterials();
      const Material* material = materials.empty() ? nullptr : materials.front().get();
      const Surface surface = SurfaceFor(material);
      // Water writes depth, so later passes are hidden beneath it. Other see-through surfaces do
      // not, so they never block one another.
      glDepthMask(surface == Surface::Water ? GL_TRUE : GL_FALSE);
      if (Mesh* mesh = d.renderer->drawnMesh()) DrawMesh(*d.renderer, *mesh, material, surface);
    }
  }
  // DrawMesh may have left the winding flipped by a mirrored object.
  glFrontFace(GL_CW);
  glBindVertexArray(0);

  // These passes test against the depth left by the meshes, so they must follow them. They write
  // none themselves, so where they overlap the later pass lands on top.
  DrawSprites(view, viewProjection);
  DrawMiniMaps(view, viewProjection);
  DrawTextMeshes(view, viewProjection);
  DrawParticles(view, viewProjection);
  painter_->DrawCameraCanvases(*view.camera, view.pixelRect);
  // Passes that cover the whole target would otherwise be cut to this camera's rectangle.
  glDisable(GL_SCISSOR_TEST);
}

// Sprites, text and particles: blended over the scene, tested against its depth without writing it, both
// faces.
void GlRenderBackend::UseBlendedQuadState() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_DEPTH_TEST);
  // Lets a quad lying exactly on a surface show, where GL_LESS would reject it.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
}

void GlRenderBackend::DrawSprites(const CameraView& view, const Matrix4x4& viewProjection) {
  // The see-through meshes are finished with, so their list can be reused.
  drawn_.clear();
  for (const Renderer* r : later_) {
    if (!dynamic_cast<const Sprite*>(r) && !dynamic_cast<const SpriteTextMesh*>(r)) continue;
    const float depth = view.worldToCamera.MultiplyPoint3x4(r->transform().position()).z;
    // Here the sorting order counts too; the mesh pass puts 0 in that field.
    drawn_.push_back({r, r->sortingOrder, depth, drawn_.size()});
  }
  if (drawn_.empty()) return;
  // Sorting order outranks distance: a sprite of order 1 at depth 50 is drawn after, and so over,
  // one of order 0 at depth 2. Equal orders go farthest first.
  std::sort(drawn_.begin(), drawn_.end(), [](const Drawn& a, const Drawn& b) {
    if (a.order != b.order) return a.order < b.order;
    return a.depth != b.depth ? a.depth > b.depth : a.index < b.index;
  });
  UseBlendedQuadState();
  batch_.Begin(viewProjection);
  for (const Drawn& d : drawn_) {
    const Matrix4x4 m = LocalToWorld(d.renderer->transform());
    if (const auto* sprite = dynamic_cast<const Sprite*>(d.renderer)) {
      Rect clip(0, 0, 1, 1);
      if (const auto* clipped = dynamic_cast<const ClippedSprite*>(sprite)) clip = clipped->clipRect;
      // The clip rectangle is a fraction of the sprite and cuts both the unit square and its
      // texture. Clipping to the right half gives u from 0.5 to 1 and x from 0 to 0.5, so the
      // picture is cropped, not squeezed.
      const float u0 = Mathf::Clamp01(clip.xMin()), u1 = Mathf::Clamp01(clip.xMax());
      const float v0 = Mathf::Clamp01(clip.yMin()), v1 = Mathf::Clamp01(clip.yMax());
      // Skips sprites clipped to nothing and fully transparent ones before they can cause a
      // texture switch.
      if (u1 <= u0 || v1 <= v0 || sprite->color.a <= 0) continue;
      batch_.SetTexture(textures_->For(sprite, sprite->texture));
      batch_.Quad(m.MultiplyPoint3x4({u0 - 0.5f, v0 - 0.5f, 0}),
                  m.MultiplyPoint3x4({u0 - 0.5f, v1 - 0.5f, 0}),
                  m.MultiplyPoint3x4({u1 - 0.5f, v1 - 0.5f, 0}),
                  m.MultiplyPoint3x4({u1 - 0.5f, v0 - 0.5f, 0}), u0, v0, u1, v1, sprite->color);
    } else if (const auto* text = dynamic_cast<const SpriteTextMesh*>(d.renderer)) {
      const float size =
          (text->fontSize > 0 ? static_cast<float>(text->fontSize) : kDefaultFontSize) / kFontPixelsPerUnit;
      const Vector2 pivot = PivotOf(text->anchor);
      batch_.SetTexture(font_.atlas());
      // Layout calls back for each glyph with corners in the text's local units, which `m` then
      // places in the world. The anchor's column, 0 to 2, doubles as the line alignment.
      font_.Layout(text->text, size, pivot, static_cast<int>(text->anchor) % 3, 1.0f,
                   [&](const GlFont::Glyph& g) {
                     batch_.Quad(m.MultiplyPoint3x4({g.x0, g.y0, 0}), m.MultiplyPoint3x4({g.x0, g.y1, 0}),
                                 m.MultiplyPoint3x4({g.x1, g.y1, 0}), m.MultiplyPoint3x4({g.x1, g.y0, 0}),
                                 g.u0, g.v0, g.u1, g.v1, text->color);
                   });
    }
  }
  batch_.Flush();
}

// Each map on a layer this camera draws: the markers at their places on the map's plane (those beyond it left
// off, or held at its edge), then the target's icon at the centre, turned to the target's heading, over them.
void GlRenderBackend::DrawMiniMaps(const CameraView& view, const Matrix4x4& viewProjection) {
  // State and batch are set up at the first map that passes, so a camera without maps changes
  // nothing.
  bool begun = false;
  for (const MiniMap* map : MiniMap::All()) {
    if (!map->isActiveAndEnabled() || !view.camera->DrawsLayer(map->gameObject().layer())) continue;
    if (!begun) {
      UseBlendedQuadState();
      batch_.Begin(viewProjection);
      begun = true;
    }
    const Transform& t = map->transform();
    // Moves the icons slightly towards the viewer, so that they pass the depth test against the
    // map's own surface.
    const Vector3 centre = t.position() - t.forward() * 0.05f;
    const Vector3 right = t.right(), up = t.up();
    const float half = map->size / 2, icon = map->iconSize / 2;
    const auto quad = [&](Vector2 at, float turnDegrees, const Color& color) {
      // Positive angles turn clockwise on the map: at 90 degrees the corner (0, 1) goes to (1, 0),
      // so an icon's top points right.
      const float c = std::cos(turnDegrees * Mathf::Deg2Rad), s = std::sin(turnDegrees * Mathf::Deg2Rad);
      const auto corner = [&](float x, float y) {
        return centre + right * (at.x + (x * c + y * s) * icon) + up * (at.y + (-x * s + y * c) * icon);
      };
      batch_.Quad(corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1), 0, 0, 1, 1, color);
    };
    for (const MiniMapMarker* m : MiniMapMarker::All()) {
      if (!m->visible() || !m->isActiveAndEnabled()) continue;
      Vector2 at = m->mapPosition();
      // Half an icon is kept free at the border so that icons stay wholly on the map.
      const float edge = half - icon;
      // The larger of the two distances is used because the map is square. With size 10 and icon
      // size 2 the edge is 4; a marker at (8, 2) is scaled by 4 / 8 to (4, 1), which keeps its
      // direction.
      const float beyond = std::max(std::abs(at.x), std::abs(at.y));
      if (beyond > edge) {
        if (!m->keepOnEdge) continue;
        at = at * (edge / beyond);
      }
      batch_.SetTexture(textures_->For(m, m->icon));
      quad(at, 0, m->color);
    }
    const GameObject* target = map->target.get();
    if (target && !map->targetIcon.empty()) {
      const Vector3 f = target->transform().forward();
      // The angle is measured from world +z towards +x, so a target facing +x gives 90. When the
      // map itself turns with the target, the icon stays upright.
      const float heading = map->rotateWithTarget ? 0.0f : std::atan2(f.x, f.z) * Mathf::Rad2Deg;
      batch_.SetTexture(textures_->For(map, map->targetIcon));
      quad(Vector2(0, 0), heading, Color::white());
    }
  }
  // Without a Begin there is nothing to draw and the program may be another's.
  if (begun) batch_.Flush();
}

void GlRenderBackend::DrawTextMeshes(const CameraView& view, const Matrix4x4& viewProjection) {
  if (view.textMeshes.empty()) return;
  UseBlendedQuadState();
  batch_.Begin(viewProjection);
  // All glyphs come from one atlas, so a single texture serves every text.
  batch_.SetTexture(font_.atlas());
  for (const TextMesh* t : view.textMeshes) {
    if (!t || t->text.empty()) continue;
    const Matrix4x4 m = LocalToWorld(t->transform());
    // Character size scales the result: 0.5 with font size 20 gives 0.5 * 20 / 10 = 1 unit.
    const float size = t->characterSize *
                       (t->fontSize > 0 ? static_cast<float>(t->fontSize) : kDefaultFontSize) /
                       kFontPixelsPerUnit;
    font_.Layout(t->text, size, t->anchorPivot(), static_cast<int>(t->alignment), t->lineSpacing,
                 [&](const GlFont::Glyph& g) {
                   batch_.Quad(m.MultiplyPoint3x4({g.x0, g.y0, 0}), m.MultiplyPoint3x4({g.x0, g.y1, 0}),
                               m.MultiplyPoint3x4({g.x1, g.y1, 0}), m.MultiplyPoint3x4({g.x1, g.y0, 0}), g.u0,
                               g.v0, g.u1, g.v1, t->color);
                 });
  }
  batch_.Flush();
}

void GlRenderBackend::DrawParticles(const CameraView& view, const Matrix4x4& viewProjection) {
  if (view.particleSystems.empty()) return;
  // Building each quad from the camera's own axes keeps the particles facing it.
  const Vector3 right = view.camera->transform().right(), up = view.camera->transform().up();
  UseBlendedQuadState();
  batch_.Begin(viewProjection);
  batch_.SetTexture(particleDisc_->id());
  for (const ParticleSystem* ps : view.particleSystems) {
    if (!ps) continue;
    for (const ParticleSystem::Particle& p : ps->particles()) {
      // Half a size to each side makes the quad p.size wide and high. Particles are drawn in list
      // order, not sorted by depth.
      const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
      batch_.Quad(p.position - r - u, p.position - r + u, p.position + r + u, p.position + r - u, 0, 0, 1, 1,
                  p.color);
    }
  }
  batch_.Flush();
}

// Unknown or missing shaders fall back to a plain copy. The test for null keeps a material without
// a shader from matching a grayscale_ or blur_ that is itself null.
GlRenderBackend::Effect GlRenderBackend::EffectFor(const Material* material) const {
  const Shader* shader = material ? material->shader() : nullptr;
  if (shader && shader == grayscale_) return Effect::Grayscale;
  if (shader && shader == blur_) return Effect::Blur;
  return Effect::Copy;
}

// Draws into whatever framebuffer and viewport the caller has bound; `source` must not belong to
// that framebuffer.
void GlRenderBackend::RunEffect(Effect effect, GLuint source, int width, int height) {
  const EffectProgram& e = effects_[static_cast<size_t>(effect)];
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  e.program.Use();
  glUniform1i(e.source, 0);
  // The step from one source pixel to the next in texture coordinates, 1/256 for a width of 256.
  // The lower bound avoids dividing by zero.
  glUniform2f(e.texel, 1.0f / static_cast<float>(std::max(width, 1)),
              1.0f / static_cast<float>(std::max(height, 1)));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

// Kept apart from RunEffect because it reads a second texture and takes its settings from the
// material. The same rule holds: the caller binds the target first.
void GlRenderBackend::RunClay(const Material& material, GLuint source, int width, int height) {
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  clay_.program.Use();
  glUniform1i(clay_.source, 0);
  glUniform1i(clay_.background, 1);
  glUniform2f(clay_.texel, 1.0f / static_cast<float>(std::max(width, 1)),
              1.0f / static_cast<float>(std::max(height, 1)));
  glUniform1f(clay_.time, material.GetFloat("_TimeX"));
  glUniform1f(clay_.distortion, material.GetFloat("_Distortion"));
  glUniform1f(clay_.dotSize, material.GetFloat("_DotSize"));
  glUniform2f(clay_.cell, material.GetFloat("_BackGroundX"), material.GetFloat("_BackGroundY"));
  glUniform1f(clay_.inverse, material.GetFloat("_Inverse"));
  const std::shared_ptr<Texture2D>& atlas = material.GetTexture("_MainTex2");
  glActiveTexture(GL_TEXTURE1);
  // White stands in when the material has no second texture, so unit 1 is always filled.
  glBindTexture(GL_TEXTURE_2D, atlas ? textures_->Of(*atlas) : textures_->white());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, source);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
  // Unit 1 is emptied and unit 0 made active again, which leaves texture state as the other passes
  // do.
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, 0);
  glActiveTexture(GL_TEXTURE0);
}

void GlRenderBackend::Blit(const RenderTexture& source, RenderTexture& destination,
                           const Material* material) {
  GLuint from = GlRenderTarget::ColorOf(source, *life_);
  GlRenderTarget& to = GlRenderTarget::For(destination, life_);
  glDisable(GL_SCISSOR_TEST);
  // DrawCamera leaves alpha writes off, but a render texture needs its alpha copied as well.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  if (from && &source == &destination) {
    // A picture cannot be read while it is written: go through the scratch picture.
    if (scratch_->width() != to.width() || scratch_->height() != to.height())
      scratch_->Resize(to.width(), to.height());
    glBindFramebuffer(GL_FRAMEBUFFER, scratch_->framebuffer());
    glViewport(0, 0, to.width(), to.height());
    RunEffect(Effect::Copy, from, to.width(), to.height());
    // From here the effect reads the copy, while the real destination is free to be written.
    from = scratch_->color();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
  glViewport(0, 0, to.width(), to.height());
  // A source without a colour picture turns the destination opaque black instead of leaving old
  // contents there.
  if (!from) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return;
  }
  if (material && clayShader_ && material->shader() == clayShader_) {
    // The size passed on is the source's, since texel steps are taken in the picture being read.
    RunClay(*material, from, source.width(), source.height());
    return;
  }
  RunEffect(EffectFor(material), from, source.width(), source.height());
}

void GlRenderBackend::PresentCamera(const Camera& camera, const RenderTexture& picture,
                                    const Rect& pixelRect) {
  const GLuint from = GlRenderTarget::ColorOf(picture, *life_);
  // With no picture to show, the target is left as it was.
  if (!from) return;
  glDisable(GL_SCISSOR_TEST);
  if (camera.targetTexture) {
    GlRenderTarget& to = GlRenderTarget::For(*camera.targetTexture, life_);
    glBindFramebuffer(GL_FRAMEBUFFER, to.framebuffer());
    glViewport(0, 0, to.width(), to.height());
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
    // Rounded just as in BindTarget, so the picture lands on the same pixels as a camera drawn
    // directly. The viewport alone confines the triangle, so no scissor is needed.
    glViewport(static_cast<int>(std::lround(pixelRect.x)), static_cast<int>(std::lround(pixelRect.y)),
               std::max(1, static_cast<int>(std::lround(pixelRect.width))),
               std::max(1, static_cast<int>(std::lround(pixelRect.height))));
    // The screen picture keeps its opaque alpha; a camera's target texture above receives the
    // picture's alpha.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  }
  RunEffect(Effect::Copy, from, picture.width(), picture.height());
}

void GlRenderBackend::EndFrame() {
  glBindFramebuffer(GL_FRAMEBUFFER, screen_->framebuffer());
  // The last camera may have left its own smaller rectangle; overlays span the whole screen.
  glViewport(0, 0, screenWidth_, screenHeight_);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
  painter_->DrawOverlayCanvases(screenWidth_, screenHeight_);
  painter_->DrawGuiQuads(screenWidth_, screenHeight_);
  painter_->DrawFocusMark(screenWidth_, screenHeight_);
  painter_->DrawAdOverlays(screenWidth_, screenHeight_);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Reading and drawing are bound separately: from the screen picture, to the window's own
  // framebuffer 0.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  const int w = window_.width(), h = window_.height();
  // Equal sizes copy pixel for pixel. If the window differs, say 1920x1080 for a 1280x720 picture,
  // it is stretched with smoothing.
  glBlitFramebuffer(0, 0, screenWidth_, screenHeight_, 0, 0, w, h, GL_COLOR_BUFFER_BIT,
                    w == screenWidth_ && h == screenHeight_ ? GL_NEAREST : GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

// Reads the off-screen picture, not the window, so the result has the frame's size even when the
// window's differs. Rows come bottom first, as GL stores them.
bool GlRenderBackend::ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height) {
  // The picture has no size until the first BeginFrame; the outputs are then left untouched.
  if (screen_->width() == 0) return false;
  width = screen_->width();
  height = screen_->height();
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, screen_->framebuffer());
  // Rows follow one another without padding, which the buffer size above counts on.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  return true;
}

}  // namespace engine
