/*
 * Feeds values to physics components by three routes and checks the outcome: the fields a scene
 * load reads, the setters a running game calls, and Instantiate. A bad value read through a field
 * throws FieldError, while a setter logs a message and returns normally; on both routes the old
 * value has to stay. The field tests make their components through the Registry by type name, and
 * Read turns JSON text into a call on the matching field.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

#include "PhysicsKit.h"

namespace engine::test {

namespace {

// A context with no objects or assets behind it. A field that asks it for an object gets a
// FieldError, so it serves plain values only.
class NoFile : public FieldContext {
 public:
  GameObject* ResolveObject(std::string_view id) override {
    throw FieldError("no object " + std::string(id));
  }
  std::string ReferenceTo(const GameObject*) override { return {}; }
  std::filesystem::path AssetRoot() const override { return {}; }
};

struct BadValue {
  const char* type;
  const char* field;
  // JSON text, parsed before use, so a string value carries its own quotes inside the literal.
  const char* json;
  const char* message;  // a part of the error
};

class SceneFields : public PhysicsTest, public ::testing::WithParamInterface<BadValue> {
 protected:
  // ASSERT_NE leaves only this helper, so the calling test carries on after an unknown field name.
  // An exception from the field's read passes straight through to the caller, which the tests rely
  // on.
  void Read(Component& c, const char* field, const char* json) {
    const FieldInfo* f = c.typeInfo()->FindField(field);
    ASSERT_NE(f, nullptr) << field;
    f->read(c, nlohmann::json::parse(json), ctx_);
  }
  NoFile ctx_;
};

}  // namespace

TEST_P(SceneFields, ValuesThatCannotWorkAreRefusedWhenTheSceneLoads) {
  const BadValue& v = GetParam();
  GameObject* o = world.Create("Thing");
  Component* c = Registry::Instance().Add(*o, v.type);
  ASSERT_NE(c, nullptr);
  const FieldInfo* f = c->typeInfo()->FindField(v.field);
  ASSERT_NE(f, nullptr);
  const nlohmann::json before = f->write(*c, ctx_);
  try {
    Read(*c, v.field, v.json);
    // Reached only when nothing was thrown. Exceptions other than FieldError are not caught below
    // and fail the test as well.
    FAIL() << v.type << "." << v.field << " took " << v.json;
  } catch (const FieldError& e) {
    EXPECT_NE(std::string(e.what()).find(v.message), std::string::npos) << e.what();
  }
  // A refused value must not be half applied: in the constraints list, the valid first name may
  // not stick when the 3 after it is rejected.
  EXPECT_EQ(f->write(*c, ctx_), before);
}

INSTANTIATE_TEST_SUITE_P(
    Refused, SceneFields,
    ::testing::Values(BadValue{"Rigidbody", "mass", "-1", "mass must be a positive number"},
                      BadValue{"Rigidbody", "mass", "0", "mass must be a positive number"},
                      BadValue{"Rigidbody", "drag", "-0.5", "drag must be zero or more"},
                      BadValue{"Rigidbody", "angularDrag", "-1", "angularDrag must be zero or more"},
                      BadValue{"Rigidbody", "constraints", "\"FreezeUp\"", "unknown constraint 'FreezeUp'"},
                      BadValue{"Rigidbody", "constraints", "[\"FreezePositionX\", 3]", "expected the name"},
                      BadValue{"Rigidbody", "collisionDetectionMode", "\"Swept\"", "unknown value 'Swept'"},
                      BadValue{"BoxCollider", "size", "[1, 0, 1]", "size must be positive"},
                      BadValue{"BoxCollider", "size", "[1, -2, 1]", "size must be positive"},
                      BadValue{"SphereCollider", "radius", "0", "radius must be positive"},
                      BadValue{"CapsuleCollider", "radius", "-0.5", "radius must be positive"},
                      BadValue{"CapsuleCollider", "height", "0", "height must be positive"},
                      BadValue{"CapsuleCollider", "direction", "3",
                               "direction must be 0 (x), 1 (y) or 2 (z)"},
                      BadValue{"WaterVolume", "density", "0", "density must be positive"},
                      BadValue{"WaterVolume", "size", "[10, 0, 10]", "size must be positive"}),
    [](const auto& info) {
      // The index keeps names apart when a field has several rows: the two for mass become
      // Rigidbody_mass0 and Rigidbody_mass1.
      return std::string(info.param.type) + "_" + info.param.field + std::to_string(info.index);
    });

// Borrows the parameterised fixture for Read and ctx_ alone; GetParam has no value in a TEST_F.
TEST_F(SceneFields, MeshColliderAndDynamicBodyRefuseEachOther) {
  GameObject* o = world.Create("Hull");
  auto* rb = static_cast<Rigidbody*>(Registry::Instance().Add(*o, "Rigidbody"));
  auto* mesh = static_cast<MeshCollider*>(Registry::Instance().Add(*o, "MeshCollider"));
  ASSERT_TRUE(rb && mesh);
  // The value is harmless in itself. Reading it fails because the object also has a dynamic body,
  // and the next line meets the same clash from the body's side.
  EXPECT_THROW(Read(*mesh, "isTrigger", "false"), FieldError);
  EXPECT_THROW(Read(*rb, "isKinematic", "false"), FieldError);
  Read(*rb, "isKinematic", "true");
  EXPECT_TRUE(rb->isKinematic());
  Read(*mesh, "enabled", "true");
  // At run time the switch is logged and refused.
  rb->SetIsKinematic(false);
  EXPECT_TRUE(rb->isKinematic());
  EXPECT_TRUE(world.Logged("cannot be a dynamic body"));
}

TEST_F(SceneFields, GoodValuesAreTaken) {
  GameObject* o = world.Create("Crate");
  auto* rb = static_cast<Rigidbody*>(Registry::Instance().Add(*o, "Rigidbody"));
  Read(*rb, "mass", "250");
  Read(*rb, "drag", "0.5");
  Read(*rb, "constraints", "[\"FreezePositionY\", \"FreezeRotationX\"]");
  Read(*rb, "collisionDetectionMode", "\"Continuous\"");
  EXPECT_EQ(rb->mass(), 250);
  EXPECT_EQ(rb->drag(), 0.5f);
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX);
  EXPECT_EQ(rb->collisionDetectionMode(), CollisionDetectionMode::Continuous);
  // Constraints come in three forms: a list of names that are combined, a single name, or the
  // number of the combined flags.
  Read(*rb, "constraints", "\"FreezeRotation\"");
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
  Read(*rb, "constraints", "112");
  EXPECT_EQ(rb->constraints(), RigidbodyConstraints::FreezeRotation);
  auto* capsule = static_cast<CapsuleCollider*>(Registry::Instance().Add(*o, "CapsuleCollider"));
  Read(*capsule, "direction", "2");
  Read(*capsule, "isTrigger", "true");
  Read(*capsule, "center", "[0, 1, 0]");
  EXPECT_EQ(capsule->direction(), 2);
  EXPECT_TRUE(capsule->isTrigger());
  EXPECT_EQ(capsule->center(), Vector3(0, 1, 0));
}

TEST_F(PhysicsTest, RunTimeSettersLogAndKeepTheOldValue) {
  GameObject* o = Box("Crate", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = o->GetComponent<Rigidbody>();
  rb->SetMass(3);
  rb->SetMass(-2);
  EXPECT_EQ(rb->mass(), 3);
  EXPECT_TRUE(world.Logged("'Crate': mass must be a positive number"));
  rb->SetDrag(-1);
  EXPECT_EQ(rb->drag(), 0);
  auto* box = o->GetComponent<BoxCollider>();
  box->SetSize({1, 0, 1});
  EXPECT_EQ(box->size(), Vector3(1, 1, 1));
  auto* mesh = world.Create("Terrain")->AddComponent<MeshCollider>();
  // Index 2 points past the two vertices, and the whole mesh is refused, leaving no triangles.
  mesh->SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
  EXPECT_EQ(mesh->triangleCount(), 0);
  EXPECT_TRUE(world.Logged("outside the 2 vertices"));
}

TEST_F(PhysicsTest, CopiesTakeSettingsAndGetTheirOwnBody) {
  GameObject* original = Box("Shell", {0, 0, 0}, {1, 1, 1}, Kind::Dynamic);
  auto* rb = original->GetComponent<Rigidbody>();
  rb->SetMass(7);
  rb->SetDrag(2);
  rb->SetUseGravity(false);
  rb->SetConstraints(RigidbodyConstraints::FreezeRotation);
  original->GetComponent<BoxCollider>()->SetSize({1, 2, 3});
  rb->SetVelocity({4, 0, 0});
  Steps(5);
  GameObject* copy = Instantiate(original, Vector3(0, 10, 0), Quaternion::identity());
  auto* crb = copy->GetComponent<Rigidbody>();
  EXPECT_EQ(crb->mass(), 7);
  EXPECT_EQ(crb->drag(), 2);
  EXPECT_EQ(crb->constraints(), RigidbodyConstraints::FreezeRotation);
  EXPECT_EQ(copy->GetComponent<BoxCollider>()->size(), Vector3(1, 2, 3));
  // Settings are copied but motion is not: the original was given a speed of 4, the copy starts at
  // rest.
  EXPECT_EQ(crb->velocity(), Vector3());
  const float originalX = original->transform().position().x;
  Steps(5);
  EXPECT_GT(original->transform().position().x, originalX);
  // Holds exactly because the copy has neither speed nor gravity, which also shows that the
  // gravity setting was copied.
  EXPECT_EQ(copy->transform().position(), Vector3(0, 10, 0));
  EXPECT_NE(crb->worldCenterOfMass(), rb->worldCenterOfMass());
}

}  // namespace engine::test
