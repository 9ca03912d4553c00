/*
 * Feeds JSON values to component fields through the registry's readers, as a scene would, and
 * checks the meshes, materials, clips and parameters that come out. The fixture builds a small
 * content folder with one picture and gives the readers a context rooted there, so relative paths
 * resolve inside it. Set() and Get() go through a field's reader and writer, and ErrorOf() turns a
 * refusal into text holding the place and the message. The last test goes on to run the components
 * with what was read.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "engine/render/Animation.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

class SceneFields : public ::testing::Test {
 protected:
  void SetUp() override {
    root = world.dataDir() / "content";
    std::filesystem::create_directories(root / "textures");
    std::filesystem::create_directories(root / "materials");
    Texture2D(4, 2, Color::red()).WritePng(root / "textures" / "hull.png");
  }
  /// Sets one field of a component through its registry entry, as the scene loader does.
  void Set(Component& c, const char* field, const nlohmann::json& value) {
    // The component's own type information comes first, then the registry entry for its dynamic
    // type, which must exist. A failed ASSERT leaves only this helper; the calling test goes on.
    const FieldInfo* f = c.typeInfo() ? c.typeInfo()->FindField(field) : nullptr;
    if (!f) f = Registry::Instance().Find(typeid(c))->FindField(field);
    ASSERT_NE(f, nullptr) << field;
    f->read(c, value, ctx);
  }
  nlohmann::json Get(Component& c, const char* field) {
    return Registry::Instance().Find(typeid(c))->FindField(field)->write(c, ctx);
  }
  // The place inside the value comes first, then a space and the message, as in "/shader unknown
  // shader 'Toon/Lit'". An error about the value as a whole need not name a place.
  std::string ErrorOf(Component& c, const char* field, const nlohmann::json& value) {
    try {
      Set(c, field, value);
    } catch (const FieldError& e) {
      return e.where + " " + e.what();
    }
    return "accepted";
  }

  // Must stay declared before ctx, whose initialiser asks it for the data folder. ctx cannot use
  // root there, because root is still empty until SetUp() runs; both have to name the same folder.
  TestWorld world;
  std::filesystem::path root;
  AssetContext ctx{world.dataDir() / "content"};
};

TEST_F(SceneFields, MeshesArePrimitiveNamesOrPaths) {
  auto* filter = world.Spawn<MeshFilter>("crate");
  Set(*filter, "mesh", "Cube");
  EXPECT_EQ(filter->mesh, Mesh::Primitive(PrimitiveType::Cube));
  // Names are read in any case but written in lower case.
  EXPECT_EQ(Get(*filter, "mesh"), "cube");
  EXPECT_NE(ErrorOf(*filter, "mesh", "meshes/barrel.obj").find("mesh 'meshes/barrel.obj'"),
            std::string::npos);
  EXPECT_NE(ErrorOf(*filter, "mesh", 3).find("expected a primitive name"), std::string::npos);
}

TEST_F(SceneFields, MaterialsInPlaceOrByPathWithTexturesFromTheContentFolder) {
  auto* r = world.Spawn<MeshRenderer>("hull");
  // The JSON library makes an object of a braced list of pairs that each begin with a string, and
  // an array of other lists, so this equals the object a scene file would hold. The colour gives
  // no alpha, which becomes 1.
  Set(*r, "material",
      {{"shader", "Unlit/Texture"},
       {"color", {1, 0.5, 0}},
       {"mainTexture", "textures/hull.png"},
       {"mainTextureOffset", {0.5, 0}},
       {"floats", {{"_Glossiness", 0.25}}}});
  const Material* m = r->sharedMaterial().get();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->shader(), Shader::Find("Unlit/Texture"));
  EXPECT_EQ(m->color(), Color(1, 0.5f, 0, 1));
  ASSERT_NE(m->mainTexture(), nullptr);
  EXPECT_EQ(m->mainTexture()->width(), 4);
  EXPECT_EQ(m->mainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_EQ(m->GetFloat("_Glossiness"), 0.25f);
  // The texture is written back as the path it was loaded from, so the material's field survives a
  // round trip.
  EXPECT_EQ(Get(*r, "material")["mainTexture"], "textures/hull.png");

  std::ofstream(root / "materials" / "paint.json") << R"({"shader": "Standard", "color": [0, 0, 1, 1]})";
  auto* other = world.Spawn<MeshRenderer>("deck");
  // A null entry is accepted and still takes up a slot of the list.
  Set(*r, "materials", {"materials/paint.json", nullptr});
  Set(*other, "material", "materials/paint.json");
  EXPECT_EQ(r->sharedMaterials()[0], other->sharedMaterial());  // one file, one shared material
  EXPECT_EQ(Get(*other, "material"), "materials/paint.json");
}

// One refused value: the component's registered name, the field, the value as JSON text, and a
// part of the error that must appear in it.
struct BadField {
  const char* type;
  const char* field;
  const char* json;
  const char* message;
};

// SceneFields already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SceneFieldErrors : public SceneFields, public ::testing::WithParamInterface<BadField> {};

TEST_P(SceneFieldErrors, BadValuesAreRefusedWithTheirPlace) {
  const BadField& c = GetParam();
  Component* comp = Registry::Instance().Add(*world.Create("x"), c.type);
  ASSERT_NE(comp, nullptr);
  const std::string error = ErrorOf(*comp, c.field, nlohmann::json::parse(c.json));
  EXPECT_NE(error.find(c.message), std::string::npos) << error;
}

// The paths lead into the field's value, with list indices from 0: "/0/curves/0/property" is the
// property of the first curve of the first clip.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneFieldErrors,
    ::testing::Values(BadField{"MeshRenderer", "material", R"({"shader": "Toon/Lit"})",
                               "/shader unknown shader 'Toon/Lit'"},
                      BadField{"MeshRenderer", "material", R"({"colour": [1, 0, 0]})",
                               "/colour unknown material entry"},
                      BadField{"MeshRenderer", "material", R"({"mainTexture": "textures/missing.png"})",
                               "/mainTexture texture 'textures/missing.png'"},
                      BadField{"MeshRenderer", "materials", R"(["materials/none.json"])",
                               "/0 material 'materials/none.json'"},
                      BadField{"Camera", "clearFlags", R"("Sky")", "unknown value 'Sky'"},
                      BadField{"Camera", "rect", R"([0, 0, 1])", "a rectangle [x, y, width, height]"},
                      BadField{"Animator", "parameters", R"([{"name": "Speed", "type": "Double"}])",
                               "/0/type unknown value 'Double'"},
                      BadField{"Animation", "clips",
                               R"([{"name": "a", "curves": [{"property": "pos.x", "keys": [[0, 0]]}]}])",
                               "/0/curves/0/property unknown property 'pos.x'"}));

TEST_F(SceneFields, ClipsAndParametersFromTheSceneDriveTheComponents) {
  GameObject* obj = world.Create("milk");
  auto* anim = static_cast<Animation*>(Registry::Instance().Add(*obj, "Animation"));
  Set(*anim, "clips", nlohmann::json::parse(R"([
      {"name": "pour", "length": 1, "curves": [{"property": "position.y", "keys": [[0, 0], [1, 1]]}]},
      {"name": "shake", "length": 1, "wrap": "loop", "curves": [{"property": "rotation.z", "keys": [[0, 0], [1, 10]]}]}])"));
  // The clip is chosen by name, so the list that holds "shake" is set first.
  Set(*anim, "clip", "shake");
  EXPECT_EQ(anim->GetClipCount(), 2);
  EXPECT_EQ(anim->clip()->name, "shake");
  anim->Play();
  // A quarter of the way along a curve from 0 to 10 over one second: 10 * 0.25 = 2.5 degrees.
  world.Step(1, 0.25f);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 2.5f, 1e-3f);
  EXPECT_EQ(Get(*anim, "clips")[1]["wrap"], "Loop");

  auto* animator = static_cast<Animator*>(Registry::Instance().Add(*obj, "Animator"));
  // Speed names no type and becomes a Float, as the warning checked below confirms.
  Set(*animator, "parameters",
      nlohmann::json::parse(
          R"([{"name": "Speed", "value": 2}, {"name": "Open", "type": "Bool", "value": true}])"));
  EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
  EXPECT_TRUE(animator->GetBool("Open"));
  animator->SetBool("Speed", true);  // wrong type: refused with a warning
  EXPECT_EQ(animator->GetFloat("Speed"), 2.0f);
  // Setting an unknown trigger does not create it, so it still reads false afterwards.
  animator->SetTrigger("Jump");  // no such parameter
  EXPECT_FALSE(animator->GetTrigger("Jump"));
  EXPECT_TRUE(world.Logged("parameter 'Speed' is a Float, not a Bool"));
  EXPECT_TRUE(world.Logged("no parameter named 'Jump'"));
  // The new state holds straight after the call, without a step of the world.
  animator->Play("Idle");
  EXPECT_TRUE(animator->IsInState("Idle"));
}

}  // namespace
}  // namespace engine::test
