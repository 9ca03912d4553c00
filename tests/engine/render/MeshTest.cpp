#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

struct PrimitiveCase {
  PrimitiveType type;
  Vector3 size;
  bool closed;  ///< a solid around its centre: every face must look outwards
};

class MeshPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshPrimitive, HasTheStandardSizeAndEveryTriangleFacesTheWayItsNormalsSay) {
  const PrimitiveCase& c = GetParam();
  auto mesh = Mesh::Primitive(c.type);
  EXPECT_EQ(Mesh::Primitive(c.type), mesh);  // shared
  EXPECT_EQ(mesh->bounds().size(), c.size);
  EXPECT_EQ(mesh->bounds().center, Vector3::zero());
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->triangles.size() % 3, 0u);
  for (size_t t = 0; t < mesh->triangles.size(); t += 3) {
    const Vector3& a = mesh->vertices[mesh->triangles[t]];
    const Vector3& b = mesh->vertices[mesh->triangles[t + 1]];
    const Vector3& d = mesh->vertices[mesh->triangles[t + 2]];
    const Vector3 face = Vector3::Cross(b - a, d - a);
    if (face.sqrMagnitude() < 1e-12f) continue;  // the poles of the round shapes
    const Vector3 stored = mesh->normals[mesh->triangles[t]] + mesh->normals[mesh->triangles[t + 1]] +
                           mesh->normals[mesh->triangles[t + 2]];
    EXPECT_GT(Vector3::Dot(face, stored), 0) << "triangle " << t / 3 << " is wound against its normals";
    if (c.closed) {
      EXPECT_GT(Vector3::Dot(face, (a + b + d) / 3), 0) << "triangle " << t / 3 << " faces inwards";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MeshPrimitive,
                         ::testing::Values(PrimitiveCase{PrimitiveType::Cube, {1, 1, 1}, true},
                                           PrimitiveCase{PrimitiveType::Sphere, {1, 1, 1}, true},
                                           PrimitiveCase{PrimitiveType::Plane, {10, 0, 10}, false},
                                           PrimitiveCase{PrimitiveType::Quad, {1, 1, 0}, false},
                                           PrimitiveCase{PrimitiveType::Cylinder, {1, 2, 1}, true},
                                           PrimitiveCase{PrimitiveType::Capsule, {1, 2, 1}, true}),
                         [](const auto& info) { return std::string(Mesh::PrimitiveName(info.param.type)); });

TEST(MeshPrimitive, NamesMatchInAnyCase) {
  EXPECT_EQ(Mesh::PrimitiveFromName("Cube"), PrimitiveType::Cube);
  EXPECT_EQ(Mesh::PrimitiveFromName("CAPSULE"), PrimitiveType::Capsule);
  EXPECT_EQ(Mesh::PrimitiveFromName("cubes"), std::nullopt);
}

TEST(MeshObj, FacesBecomeFrontFacingTrianglesAndBadLinesAreNamed) {
  TestWorld world;
  const auto file = world.dataDir() / "ramp.obj";
  // A unit square in the x-y plane, counter-clockwise seen from +z in the file's right-handed frame.
  std::ofstream(file) << "v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nvt 0 0\nf 1/1 2/1 3/1 4/1\n";
  std::string error;
  auto mesh = Mesh::LoadObj(file, &error);
  ASSERT_NE(mesh, nullptr) << error;
  EXPECT_EQ(mesh->triangles.size(), 6u);
  // z is mirrored into our left-handed frame: the face now looks along -z, as its computed normal says.
  EXPECT_EQ(mesh->normals[0], Vector3(0, 0, -1));
  const Vector3 a = mesh->vertices[mesh->triangles[0]], b = mesh->vertices[mesh->triangles[1]],
                c = mesh->vertices[mesh->triangles[2]];
  EXPECT_LT(Vector3::Cross(b - a, c - a).z, 0);

  std::ofstream(file) << "v 0 0 0\nv 1 0 0\nf 1 2 7\n";
  EXPECT_EQ(Mesh::LoadObj(file, &error), nullptr);
  EXPECT_EQ(error, "line 3: vertex index out of range");
  EXPECT_EQ(Mesh::LoadObj(world.dataDir() / "none.obj", &error), nullptr);
  EXPECT_EQ(error, "cannot be read: no such file");
}

// Only regular files are read: a device would be read for ever, a folder is no mesh.
TEST(MeshObj, ReadsOnlyRegularFiles) {
  TestWorld world;
  const std::filesystem::path folder = world.dataDir() / "hull.obj";
  std::filesystem::create_directories(folder);
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {"/dev/zero", "cannot be read: is not a regular file (a device)"},
      {folder, "cannot be read: is a folder"},
  };
  for (const auto& [file, expected] : cases) {
    std::string error;
    EXPECT_EQ(Mesh::LoadObj(file, &error), nullptr) << file;
    EXPECT_EQ(error, expected);
  }
}

// A renderer keeps the filter it found, so the culling and the drawing of every frame need not look for it:
// it still draws whatever mesh its own filter holds now, and a clone draws its own filter's, not the
// original's.
TEST(MeshRendererDrawnMesh, FollowsItsOwnFiltersMeshThroughChangesClonesAndAFilterReplaced) {
  TestWorld world;
  GameObject* obj = world.Create("Crate");
  auto* renderer = world.Add<MeshRenderer>(obj);
  EXPECT_EQ(renderer->drawnMesh(), nullptr) << "no filter yet";
  auto* filter = world.Add<MeshFilter>(obj);
  EXPECT_EQ(renderer->drawnMesh(), nullptr) << "a filter without a mesh";
  filter->mesh = Mesh::Primitive(PrimitiveType::Cube);
  EXPECT_EQ(renderer->drawnMesh(), filter->mesh.get());
  filter->mesh = Mesh::Primitive(PrimitiveType::Sphere);
  EXPECT_EQ(renderer->drawnMesh(), filter->mesh.get()) << "the mesh changed after the filter was found";

  GameObject* copy = Instantiate(obj);
  ASSERT_NE(copy, nullptr);
  copy->GetComponent<MeshFilter>()->mesh = Mesh::Primitive(PrimitiveType::Cylinder);
  EXPECT_EQ(copy->GetComponent<MeshRenderer>()->drawnMesh(), Mesh::Primitive(PrimitiveType::Cylinder).get());
  EXPECT_EQ(renderer->drawnMesh(), Mesh::Primitive(PrimitiveType::Sphere).get());

  world.engine().DestroyImmediate(filter);
  EXPECT_EQ(renderer->drawnMesh(), nullptr) << "the filter is gone";
  world.Add<MeshFilter>(obj)->mesh = Mesh::Primitive(PrimitiveType::Plane);
  EXPECT_EQ(renderer->drawnMesh(), Mesh::Primitive(PrimitiveType::Plane).get()) << "a new filter is found";
}

}  // namespace
}  // namespace engine::test
