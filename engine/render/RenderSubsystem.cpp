#include "engine/render/RenderSubsystem.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/GUI.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/TextMesh.h"
#include "engine/render/null/NullRenderBackend.h"

namespace engine {

RenderSubsystem::RenderSubsystem(const std::filesystem::path& contentDir,
                                 std::unique_ptr<RenderBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullRenderBackend>()) {
  RenderModule::InstallReset();
  Resources::SetRoot(contentDir);
}

RenderSubsystem::~RenderSubsystem() = default;

void RenderSubsystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
  // Pictures made for the old backend carry its data; they cannot outlive it.
  pool_.clear();
  backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

RenderTexture* RenderSubsystem::AcquireTexture(int width, int height) {
  for (auto& t : pool_)
    if (!t->inUse_ && t->width() == width && t->height() == height) {
      t->inUse_ = true;
      return t.get();
    }
  pool_.push_back(std::make_unique<RenderTexture>(width, height,
                                                  "Temporary " + std::to_string(width) + "x" +
                                                      std::to_string(height) + " #" +
                                                      std::to_string(pool_.size())));
  pool_.back()->inUse_ = true;
  return pool_.back().get();
}

namespace {
// The water's waves lift its surface up to a quarter metre off its mesh; every box is grown by that much so
// that nothing that can show is left out. (Nothing draws shadows yet: a shadow pass would pick its casters by
// the light's volume, since a caster out of view can throw its shadow into it.)
constexpr float kDrawnReach = 0.25f;

Matrix4x4 LocalMatrix(const Transform& t) {
  return Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
}

// The world boxes of renderers' meshes. Renderers come in scene order, so runs of them share a parent: its
// world matrix is worked out once a run, and each renderer adds only its own pose to it.
class WorldBoxes {
 public:
  Bounds Of(const Transform& t, const Bounds& local) {
    const Transform* parent = t.parent();
    if (parent && parent != parent_) {
      parent_ = parent;
      parentMatrix_ = LocalMatrix(*parent);
      for (const Transform* p = parent->parent(); p; p = p->parent())
        parentMatrix_ = LocalMatrix(*p) * parentMatrix_;
    }
    // The local pose's columns (rotation times scale) and its translation, then carried by the parent's.
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    const Vector3 columns[3] = {q * Vector3(s.x, 0, 0), q * Vector3(0, s.y, 0), q * Vector3(0, 0, s.z)};
    const Vector3 centre = t.localPosition() + columns[0] * local.center.x + columns[1] * local.center.y +
                           columns[2] * local.center.z;
    Bounds out;
    if (!parent) {
      out.center = centre;
      out.extents = Reach(columns, local.extents);
      return out;
    }
    const Matrix4x4& m = parentMatrix_;
    out.center = m.MultiplyPoint3x4(centre);
    Vector3 carried[3];
    for (int c = 0; c < 3; ++c) {
      const Vector3& v = columns[c];
      carried[c] = {m.at(0, 0) * v.x + m.at(0, 1) * v.y + m.at(0, 2) * v.z,
                    m.at(1, 0) * v.x + m.at(1, 1) * v.y + m.at(1, 2) * v.z,
                    m.at(2, 0) * v.x + m.at(2, 1) * v.y + m.at(2, 2) * v.z};
    }
    out.extents = Reach(carried, local.extents);
    return out;
  }

 private:
  // How far a box of half-size `e` reaches along each world axis when its axes are `columns`.
  static Vector3 Reach(const Vector3 (&columns)[3], const Vector3& e) {
    const Vector3 &a = columns[0], &b = columns[1], &c = columns[2];
    return {std::fabs(a.x) * e.x + std::fabs(b.x) * e.y + std::fabs(c.x) * e.z,
            std::fabs(a.y) * e.x + std::fabs(b.y) * e.y + std::fabs(c.y) * e.z,
            std::fabs(a.z) * e.x + std::fabs(b.z) * e.y + std::fabs(c.z) * e.z};
  }

  const Transform* parent_ = nullptr;
  Matrix4x4 parentMatrix_;
};

bool MayBeSeen(const Frustum& frustum, WorldBoxes& boxes, const Renderer& renderer) {
  const Mesh* mesh = renderer.drawnMesh();
  if (!mesh) return true;
  Bounds box = boxes.Of(renderer.transform(), mesh->bounds());
  box.extents = box.extents + Vector3(kDrawnReach, kDrawnReach, kDrawnReach);
  return frustum.MayContain(box);
}
}  // namespace

void RenderSubsystem::BuildView(const Camera& camera, CameraView& view) {
  view.worldToCamera = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  const Frustum frustum(view.projection * view.worldToCamera);
  WorldBoxes boxes;
  renderers_.clear();
  for (Renderer* r : RenderWorld::renderers().items()) {
    if (!r || !camera.DrawsLayer(r->gameObject().layer())) continue;
    if (culling_ && !MayBeSeen(frustum, boxes, *r)) continue;
    renderers_.push_back(r);
  }
  lights_.clear();
  for (Light* l : RenderWorld::lights().items())
    if (l) lights_.push_back(l);
  particles_.clear();
  for (ParticleSystem* p : RenderWorld::particleSystems().items())
    if (p && camera.DrawsLayer(p->gameObject().layer())) particles_.push_back(p);
  texts_.clear();
  for (TextMesh* t : RenderWorld::textMeshes().items())
    if (t && camera.DrawsLayer(t->gameObject().layer())) texts_.push_back(t);
  view.camera = &camera;
  view.pixelRect = camera.pixelRect();
  view.cullingMask = camera.cullingMask;
  view.clearFlags = camera.clearFlags;
  view.backgroundColor = camera.backgroundColor;
  view.renderers = renderers_;
  view.lights = lights_;
  view.particleSystems = particles_;
  view.textMeshes = texts_;
}

namespace {
bool HasOtherBehaviours(const Camera& camera) {
  for (const auto& c : camera.gameObject().components())
    if (c.get() != &camera)
      if (auto* b = dynamic_cast<const Behaviour*>(c.get()); b && b->enabled()) return true;
  return false;
}
}  // namespace

void RenderSubsystem::RenderCamera(Camera& camera) {
  CameraView view;
  BuildView(camera, view);
  if (!backend_->supportsImageEffects() || !HasOtherBehaviours(camera)) {
    backend_->DrawCamera(view, camera.targetTexture.get());
    return;
  }
  Ref<Camera> alive(&camera);
  const int w = camera.pixelWidth(), h = camera.pixelHeight();
  RenderTexture* picture = AcquireTexture(w, h);
  picture->passes_.clear();
  picture->sourceCamera_ = &camera;
  picture->written_ = true;
  backend_->DrawCamera(view, picture);
  GameObject& obj = camera.gameObject();
  // Hooks may add or remove components: walk by index and re-read the count.
  for (size_t i = 0; i < obj.components().size() && alive; ++i) {
    auto* b = dynamic_cast<Behaviour*>(obj.components()[i].get());
    if (!b || b == &camera || !b->isActiveAndEnabled()) continue;
    RenderTexture* out = AcquireTexture(w, h);
    out->passes_.clear();
    out->sourceCamera_ = nullptr;
    out->written_ = false;
    b->OnRenderImage(*picture, *out);
    if (out->written_) {
      RenderTexture::ReleaseTemporary(picture);
      picture = out;
    } else {
      RenderTexture::ReleaseTemporary(out);
    }
  }
  if (alive) backend_->PresentCamera(camera, *picture, camera.pixelRect());
  RenderTexture::ReleaseTemporary(picture);
}

void RenderSubsystem::OnRender() {
  backend_->BeginFrame(Screen::width(), Screen::height());
  Graphics::BeginFrame();
  cameras_.clear();
  for (Camera* c : Camera::allCameras()) cameras_.emplace_back(c);
  for (const Ref<Camera>& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) RenderCamera(*c);
}

void RenderSubsystem::OnEndOfFrame() {
  backend_->EndFrame();
  GUI::Clear();
}

}  // namespace engine
