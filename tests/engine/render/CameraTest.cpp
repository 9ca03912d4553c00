/*
 * Checks a camera's conversions between world and screen directly, then checks whole frames by
 * what a recording backend was handed: which cameras drew, in what order, with which renderers,
 * and what was presented. Frame cases build their cameras and renderers through helpers on a
 * shared fixture, step the world to render, and only then read the backend. The culling cases
 * extend that fixture with a table of box placements. The image effect case follows one picture
 * from the camera through a chain of components to the screen.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSubsystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/null/NullRenderBackend.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

// The reference cast throws std::bad_cast if the engine runs with another backend, so a case fails
// at once.
NullRenderBackend& Backend(TestWorld& world) {
  return dynamic_cast<NullRenderBackend&>(world.engine().GetSubsystem<RenderSubsystem>()->backend());
}

struct ProjectionCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 euler;
  Rect rect;
};

class CameraProjection : public ::testing::TestWithParam<ProjectionCase> {
 protected:
  TestWorld world;
};

// A screen point's z is depth along the camera's forward axis, not distance: the second point is
// 25 deep though about 25.4 away. ScreenToWorldPoint needs that z to undo the projection, while
// ScreenPointToRay must give a line through the point whatever its depth.
TEST_P(CameraProjection, ScreenPointsAndRaysRoundTrip) {
  const ProjectionCase& c = GetParam();
  Camera* cam = world.Spawn<Camera>("cam");
  cam->orthographic = c.orthographic;
  cam->rect = c.rect;
  cam->transform().SetPosition(c.position);
  cam->transform().SetRotation(Quaternion::Euler(c.euler));
  const Vector3 forward = cam->transform().forward(), right = cam->transform().right(),
                up = cam->transform().up();
  const Vector3 points[] = {c.position + forward * 10, c.position + forward * 25 + right * 4 - up * 2,
                            c.position + forward * 3 - right * 1 + up * 1.5f};
  for (const Vector3& p : points) {
    const Vector3 s = cam->WorldToScreenPoint(p);
    EXPECT_NEAR(s.z, Vector3::Dot(p - c.position, forward), 1e-3f);
    const Vector3 back = cam->ScreenToWorldPoint(s);
    EXPECT_NEAR(Vector3::Distance(back, p), 0, 2e-3f) << p << " -> " << s << " -> " << back;
    const Ray ray = cam->ScreenPointToRay(s);
    EXPECT_NEAR(ray.direction.magnitude(), 1, 1e-5f);
    // The ray passes through the point: the point's offset from the origin is along the direction.
    const Vector3 off = p - ray.origin;
    // For a unit direction the cross product's length is the point's distance from the line, which
    // is why the direction's length is checked first; the dot product then rules out a ray
    // pointing the wrong way.
    EXPECT_NEAR(Vector3::Cross(off, ray.direction).magnitude(), 0, 5e-3f);
    EXPECT_GT(Vector3::Dot(off, ray.direction), 0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, CameraProjection,
    ::testing::Values(ProjectionCase{"PerspectiveAtOrigin", false, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      ProjectionCase{"PerspectiveTurned", false, {3, 8, -20}, {20, 135, 0}, {0, 0, 1, 1}},
                      ProjectionCase{
                          "PerspectiveRightHalf", false, {1, 2, 3}, {-10, 30, 0}, {0.5f, 0, 0.5f, 1}},
                      ProjectionCase{"OrthoAtOrigin", true, {0, 0, 0}, {0, 0, 0}, {0, 0, 1, 1}},
                      ProjectionCase{"OrthoTopDown", true, {5, 40, 5}, {90, 0, 0}, {0, 0.25f, 1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

// A round trip can hide two errors that cancel, so these pixels are worked out by hand for the
// 1280 by 720 screen. The orthographic view reaches 5 units up and 5 * 1280 / 720, about 8.9, to
// the side whatever the depth.
TEST(CameraProjectionValues, KnownPointsLandWhereTheyShould) {
  TestWorld world;
  Camera* cam = world.Spawn<Camera>("cam");
  EXPECT_EQ(cam->pixelWidth(), 1280);
  EXPECT_EQ(cam->pixelHeight(), 720);
  const Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
  EXPECT_NEAR(centre.x, 640, 1e-3f);
  EXPECT_NEAR(centre.y, 360, 1e-3f);
  // The top edge of a 60-degree view at distance d is d * tan(30).
  const Vector3 top = cam->WorldToScreenPoint({0, 10 * std::tan(30 * Mathf::Deg2Rad), 10});
  EXPECT_NEAR(top.y, 720, 1e-2f);
  cam->orthographic = true;
  const Vector3 corner = cam->WorldToScreenPoint({5 * 1280.0f / 720.0f, 5, 3});
  EXPECT_NEAR(corner.x, 1280, 1e-2f);
  EXPECT_NEAR(corner.y, 720, 1e-2f);
  const Ray down = cam->ScreenPointToRay({0, 0, 0});
  EXPECT_EQ(down.direction, Vector3::forward());
  Screen::SetResolution(800, 600);
  EXPECT_EQ(cam->pixelWidth(), 800);
}

class CameraFrame : public ::testing::Test {
 protected:
  // The default mask of -1 has every bit set, so such a camera sees all layers.
  Camera* MakeCamera(const char* name, float depth, int mask = -1) {
    Camera* c = world.Spawn<Camera>(name);
    c->depth = depth;
    c->cullingMask = mask;
    return c;
  }
  MeshRenderer* MakeRenderer(const char* name, int layer) {
    // No mesh is attached, so bounds cannot cull the renderer and a case about layers or order
    // need not place it in view.
    MeshRenderer* r = world.Spawn<MeshRenderer>(name);
    r->gameObject().SetLayer(layer);
    return r;
  }
  TestWorld world;
};

TEST_F(CameraFrame, CamerasDrawByDepthSeeingOnlyTheirLayersAndDisabledOnesAreSkipped) {
  Camera* late = MakeCamera("late", 2, 1 << 5);
  Camera* early = MakeCamera("early", -1);
  Camera* off = MakeCamera("off", 0);
  off->SetEnabled(false);
  Camera* hidden = MakeCamera("hidden", 1);
  hidden->gameObject().SetActive(false);
  Camera* middle = MakeCamera("middle", 0, (1 << 0) | (1 << 8));
  MeshRenderer* ground = MakeRenderer("ground", 0);
  MeshRenderer* water = MakeRenderer("water", 5);
  MeshRenderer* hud = MakeRenderer("hud", 8);
  MeshRenderer* dark = MakeRenderer("dark", 5);
  dark->SetEnabled(false);
  world.Step();
  const auto draws = Backend(world).draws();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].camera, early);
  EXPECT_EQ(draws[1].camera, middle);
  EXPECT_EQ(draws[2].camera, late);
  EXPECT_EQ(draws[0].renderers.size(), 3u);
  EXPECT_EQ(draws[1].renderers, (std::vector<const Renderer*>{ground, hud}));
  EXPECT_EQ(draws[2].renderers, (std::vector<const Renderer*>{water}));
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{early, middle, late}));

  late->depth = -5;
  off->SetEnabled(true);
  world.Step();
  const auto again = Backend(world).draws();
  // Four, not seven: draws holds the latest frame alone. off was made before middle but enabled
  // after it, and enabling is what settles their tie at depth 0.
  ASSERT_EQ(again.size(), 4u);
  EXPECT_EQ(again[0].camera, late);
  EXPECT_EQ(again[2].camera, middle);
  EXPECT_EQ(again[3].camera, off);  // equal depths keep the order they were enabled in
}

// A mesh is drawn only when its bounds (carried by its transform and its parents') reach into the camera's
// view; renderers with no mesh are always handed on.
struct CullCase {
  const char* name;
  bool orthographic;
  Vector3 position;
  Vector3 scale;
  bool underTurnedParent;  // under a parent turned half round about y at (0, 0, 20), scaled 2
  bool seen;
};

class CameraCulling : public CameraFrame, public ::testing::WithParamInterface<CullCase> {};

TEST_P(CameraCulling, MeshesOutsideTheViewAreLeftOut) {
  const CullCase& c = GetParam();
  Camera* cam = MakeCamera("cam", 0);
  cam->orthographic = c.orthographic;
  MeshRenderer* r = MakeRenderer("box", 0);
  r->gameObject().AddComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Cube);
  if (c.underTurnedParent) {
    GameObject* parent = world.Create("parent");
    parent->transform().SetPosition({0, 0, 20});
    parent->transform().SetRotation(Quaternion::Euler(0, 180, 0));
    parent->transform().SetLocalScale({2, 2, 2});
    r->transform().SetParent(&parent->transform(), false);
    // Position and scale are set as local values after parenting, so the half turn and the scale
    // of 2 give world z = 20 - 2 * local z.
    r->transform().SetLocalPosition(c.position);
  } else {
    r->transform().SetPosition(c.position);
  }
  r->transform().SetLocalScale(c.scale);
  MeshRenderer* meshless = MakeRenderer("meshless", 0);
  // Placed behind the camera, yet expected in each case: without a mesh there are no bounds to
  // test. It also keeps the renderer list from being empty when the box is culled.
  meshless->transform().SetPosition({0, 0, -50});
  world.Step();
  const auto draws = Backend(world).draws();
  ASSERT_EQ(draws.size(), 1u);
  const std::vector<const Renderer*> expected =
      c.seen ? std::vector<const Renderer*>{r, meshless} : std::vector<const Renderer*>{meshless};
  EXPECT_EQ(draws[0].renderers, expected);
}

// At depth 10 the 60 degree view reaches 10 * tan(30), about 5.8, up and about 10.3 to the side,
// so a box centred at x = 40 is well outside, while one stretched by 70 along x still reaches in.
// The orthographic view reaches 5 up, so y = 7 is above it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CameraCulling,
    ::testing::Values(CullCase{"Ahead", false, {0, 0, 10}, {1, 1, 1}, false, true},
                      CullCase{"Behind", false, {0, 0, -10}, {1, 1, 1}, false, false},
                      CullCase{"BeyondTheFarPlane", false, {0, 0, 1200}, {1, 1, 1}, false, false},
                      CullCase{"WideOfTheView", false, {40, 0, 10}, {1, 1, 1}, false, false},
                      // Its centre is out of view, one end of it in.
                      CullCase{"LongBoxReachingIn", false, {40, 0, 10}, {70, 1, 1}, false, true},
                      CullCase{"StraddlingTheNearPlane", false, {0, 0, 0}, {1, 1, 1}, false, true},
                      // Local (0, 0, 5) under the turned parent is world (0, 0, 10): ahead.
                      CullCase{"BroughtIntoViewByItsParent", false, {0, 0, 5}, {1, 1, 1}, true, true},
                      // Local (0, 0, 15) is world (0, 0, -10).
                      CullCase{"TakenBehindByItsParent", false, {0, 0, 15}, {1, 1, 1}, true, false},
                      CullCase{"OrthographicAhead", true, {3, 2, 10}, {1, 1, 1}, false, true},
                      CullCase{"OrthographicAboveTheView", true, {0, 7, 10}, {1, 1, 1}, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With no tag there is no fallback to some enabled camera. Tagging b first shows that the order of
// tagging does not count: a was enabled first and wins until its object is inactive.
TEST_F(CameraFrame, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* a = MakeCamera("a", 0);
  Camera* b = MakeCamera("b", 3);
  EXPECT_EQ(Camera::main(), nullptr);
  b->gameObject().SetTag("MainCamera");
  a->gameObject().SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), b);
  b->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

/// An image effect that passes the picture through its material, and remembers what it was given.
class TintEffect : public Behaviour {
 public:
  std::shared_ptr<Material> material;
  bool writes = true;
  // Borrowed pointers to pooled textures, compared by identity to see which picture went where; a
  // later frame overwrites them.
  const RenderTexture* gotSource = nullptr;
  const RenderTexture* gotDestination = nullptr;
  int calls = 0;
  void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
    ++calls;
    gotSource = &source;
    gotDestination = &destination;
    if (writes) Graphics::Blit(source, destination, material.get());
  }
};

// The chain is gray, idle, blur, off. The rect halves the 1280 by 720 screen on both axes, so the
// effects work on 640 by 360 pictures. idle writes nothing and off is disabled, so four effects
// leave two blits and two passes.
TEST_F(CameraFrame, ImageEffectsChainThroughTheirMaterialsInComponentOrder) {
  Camera* cam = MakeCamera("cam", 0);
  cam->rect = Rect(0, 0, 0.5f, 0.5f);
  auto* gray = cam->gameObject().AddComponent<TintEffect>();
  gray->material = std::make_shared<Material>(Shader::Find("Hidden/Grayscale"));
  auto* idle = cam->gameObject().AddComponent<TintEffect>();
  idle->writes = false;
  auto* blur = cam->gameObject().AddComponent<TintEffect>();
  blur->material = std::make_shared<Material>(Shader::Find("Hidden/Blur"));
  auto* off = cam->gameObject().AddComponent<TintEffect>();
  off->SetEnabled(false);
  world.Step();

  ASSERT_NE(gray->gotSource, nullptr);
  EXPECT_NE(gray->gotSource, gray->gotDestination);
  EXPECT_EQ(gray->gotSource->width(), 640);
  EXPECT_EQ(gray->gotSource->height(), 360);
  // The effect that wrote nothing passed its source on: blur reads what gray wrote.
  EXPECT_EQ(idle->gotSource, gray->gotDestination);
  EXPECT_EQ(blur->gotSource, gray->gotDestination);
  EXPECT_EQ(off->calls, 0);
  const auto& blits = Graphics::blits();
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[0].material, gray->material.get());
  EXPECT_EQ(blits[0].shader, Shader::Find("Hidden/Grayscale"));
  EXPECT_EQ(blits[1].source, gray->gotDestination);
  EXPECT_EQ(blits[1].shader, Shader::Find("Hidden/Blur"));
  const auto presented = Backend(world).presented();
  ASSERT_EQ(presented.size(), 1u);
  EXPECT_EQ(presented[0].camera, cam);
  EXPECT_EQ(presented[0].passes,
            (std::vector<const Shader*>{Shader::Find("Hidden/Grayscale"), Shader::Find("Hidden/Blur")}));
  EXPECT_EQ(blur->gotDestination->sourceCamera(), cam);

  // Frame after frame the pool hands the same pictures out again.
  const size_t pooled = world.engine().GetSubsystem<RenderSubsystem>()->pooledTextureCount();
  // The count is taken after a first frame has filled the pool; five more frames must not change
  // it, and with that first one gray has been called 6 times.
  world.Step(5);
  EXPECT_EQ(world.engine().GetSubsystem<RenderSubsystem>()->pooledTextureCount(), pooled);
  EXPECT_EQ(gray->calls, 6);
}

TEST_F(CameraFrame, ACameraWithoutEffectsDrawsStraightToTheScreen) {
  Camera* cam = MakeCamera("cam", 0);
  world.Step();
  ASSERT_EQ(Backend(world).draws().size(), 1u);
  // A null target stands for the screen. With no effects there is no picture to hand on, so
  // neither presented nor blits has an entry.
  EXPECT_EQ(Backend(world).draws()[0].target, nullptr);
  EXPECT_TRUE(Backend(world).presented().empty());
  EXPECT_TRUE(Graphics::blits().empty());
  EXPECT_EQ(Backend(world).framesShown(), 1);
  (void)cam;
}

}  // namespace
}  // namespace engine::test
