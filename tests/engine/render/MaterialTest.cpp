/*
 * Checks which renderers see a change to a material, how a material keeps its named values, which
 * shader names are found and what a texture load gives for good, absent and corrupt pictures. A
 * renderer reads its slot through sharedMaterial() and swaps in a copy of its own through
 * material(), so the order of those calls is part of what is tested. The texture tests use a
 * fixture that points Resources at a fresh content folder before the test body runs. Expected
 * warnings are counted in the log of the test's own world.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {
namespace {

// Counts by prefix alone, whatever raised the warning, so a test that expects an exact number also
// fails on an unrelated one.
int Warnings(const TestWorld& world) {
  int n = 0;
  for (const auto& line : world.log()) n += line.starts_with("warning: ") ? 1 : 0;
  return n;
}

TEST(RendererMaterial, MaterialCopiesOnFirstAccessWhileSharedMaterialStaysShared) {
  TestWorld world;
  auto hull = std::make_shared<Material>(Shader::Find("Standard"));
  hull->SetName("Hull");
  MeshRenderer* a = world.Spawn<MeshRenderer>("a");
  MeshRenderer* b = world.Spawn<MeshRenderer>("b");
  a->SetSharedMaterial(hull);
  b->SetSharedMaterial(hull);

  // Both renderers hold hull until this call. It puts the copy into a's slot, which is why
  // sharedMaterial() returns own as well from here on.
  Material* own = a->material();
  ASSERT_NE(own, hull.get());
  EXPECT_EQ(a->material(), own);  // one copy, not one per access
  EXPECT_EQ(a->sharedMaterial().get(), own);
  EXPECT_EQ(own->name(), "Hull (Instance)");
  own->SetColor(Color::red());
  EXPECT_EQ(hull->color(), Color::white());
  EXPECT_EQ(b->sharedMaterial()->color(), Color::white());

  hull->SetColor(Color::blue());  // a shared change reaches every renderer still sharing
  EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());
  EXPECT_EQ(a->material()->color(), Color::red());

  // A copy of the object shares what the original had and makes its own copy only when asked.
  GameObject* copy = Instantiate(&a->gameObject());
  auto* c = copy->GetComponent<MeshRenderer>();
  // sharedMaterial() has to be read before material(), which replaces the slot with c's own copy
  // and would make this comparison fail.
  EXPECT_EQ(c->sharedMaterial().get(), own);
  EXPECT_NE(c->material(), own);
  EXPECT_EQ(c->material()->color(), Color::red());
}

TEST(RendererMaterial, MaterialsListIsCopiedPerSlotAndWrittenBackWhole) {
  TestWorld world;
  auto paint = std::make_shared<Material>();
  auto glass = std::make_shared<Material>();
  SkinnedMeshRenderer* r = world.Spawn<SkinnedMeshRenderer>("rider");
  r->SetSharedMaterials({paint, glass});
  auto list = r->materials();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_NE(list[0], paint);
  EXPECT_NE(list[1], glass);
  // Slot 1 of the renderer still holds the glass copy made by materials(); only the local vector
  // changes here.
  list[1] = paint;  // the list is a copy until written back
  EXPECT_NE(r->sharedMaterials()[1], paint);
  r->SetMaterials(list);
  EXPECT_EQ(r->sharedMaterials()[1], paint);
  EXPECT_EQ(r->material(), list[0].get());  // set as the renderer's own: no further copy
}

TEST(MaterialProperties, NamedValuesAliasTheMainColourAndTextureAndDefaultSensibly) {
  Material m(Shader::Find("Unlit/Texture"));
  EXPECT_FALSE(m.HasProperty("_TimeX"));
  EXPECT_EQ(m.GetFloat("_TimeX"), 0.0f);
  EXPECT_FALSE(m.HasProperty("_TimeX"));  // reading does not create it
  // Written by id and read back by name: both must reach the same value.
  m.SetFloat(Material::PropertyToID("_TimeX"), 2.5f);
  EXPECT_TRUE(m.HasProperty("_TimeX"));
  EXPECT_EQ(m.GetFloat("_TimeX"), 2.5f);
  m.SetColor("_Color", Color::green());
  EXPECT_EQ(m.color(), Color::green());
  m.SetTextureOffset("_MainTex", Vector2(-0.25f, 0));
  EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.25f, 0));
  EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));
  auto tex = std::make_shared<Texture2D>(2, 2);
  m.SetTexture("_MainTex2", tex);
  // The copy has its own floats, so its 9 leaves the 2.5 in m alone, but it points to the same
  // texture object.
  Material copy(m);
  copy.SetFloat("_TimeX", 9);
  EXPECT_EQ(m.GetFloat("_TimeX"), 2.5f);
  EXPECT_EQ(copy.GetTexture("_MainTex2"), tex);
  EXPECT_EQ(copy.mainTextureOffset(), Vector2(-0.25f, 0));
}

TEST(ShaderFind, KnownNamesAreFoundAndUnknownOnesGiveNullWithOneWarning) {
  TestWorld world;
  for (const char* name : {"Standard", "Unlit/Color", "Unlit/Texture", "Sprites/Default", "UI/Default",
                           "Water", "Hidden/Grayscale", "Hidden/Blur", "ClayShader/Clay"}) {
    const Shader* s = Shader::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_EQ(s->name(), name);
    EXPECT_EQ(Shader::Find(name), s);
  }
  EXPECT_EQ(Warnings(world), 0);
  // Three failed lookups but two distinct names, hence two warnings: a repeated name is reported
  // once.
  EXPECT_EQ(Shader::Find("Unlit/Colour"), nullptr);
  EXPECT_EQ(Shader::Find("Unlit/Colour"), nullptr);
  EXPECT_EQ(Shader::Find("standard"), nullptr);  // names match exactly
  EXPECT_EQ(Warnings(world), 2);
  EXPECT_TRUE(world.Logged("Unlit/Colour"));
}

class TextureResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder must exist before a test writes a picture into it. SetRoot is static, so each
    // test sets the root again for its own world.
    root = world.dataDir() / "content";
    std::filesystem::create_directories(root / "textures");
    Resources::SetRoot(root);
  }
  TestWorld world;
  std::filesystem::path root;
};

TEST_F(TextureResources, AMissingTextureGivesOneWarningAndTheSameMagentaStandIn) {
  auto a = Resources::Load<Texture2D>("ClayShader");
  auto b = Resources::Load<Texture2D>("ClayShader");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(a->isStandIn());
  EXPECT_EQ(a->width(), 1);
  EXPECT_EQ(a->height(), 1);
  EXPECT_EQ(a->GetPixel(0, 0), Color::magenta());
  EXPECT_EQ(Warnings(world), 1);
  EXPECT_TRUE(world.Logged("ClayShader"));
}

TEST_F(TextureResources, APngLoadsByNameOnceWithItsPixelsBottomRowFirst) {
  // The two coloured corners tell a flipped picture from a right one: with the rows swapped, red
  // would turn up at (0, 1) and green at (1, 0), where black is expected.
  Texture2D picture(2, 2, Color::black());
  picture.SetPixel(0, 0, Color::red());    // bottom left
  picture.SetPixel(1, 1, Color::green());  // top right
  ASSERT_TRUE(picture.WritePng(root / "textures" / "flag.png"));
  auto tex = Resources::Load<Texture2D>("flag");
  ASSERT_FALSE(tex->isStandIn());
  EXPECT_EQ(tex->width(), 2);
  EXPECT_EQ(tex->GetPixel(0, 0), Color::red());
  EXPECT_EQ(tex->GetPixel(1, 1), Color::green());
  EXPECT_EQ(tex->GetPixel(1, 0), Color::black());
  // The bare name, the name with its extension and the path below the root must all lead to one
  // loaded object.
  EXPECT_EQ(Resources::Load<Texture2D>("flag.png"),
            Resources::TextureAtPath(root, "textures/flag.png", nullptr));
  EXPECT_EQ(Resources::Load<Texture2D>("flag"), tex);
  EXPECT_EQ(Warnings(world), 0);
}

TEST_F(TextureResources, ACorruptPictureIsAStandInToo) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // load.
  std::ofstream(root / "textures" / "broken.png") << "not a picture";
  auto tex = Resources::Load<Texture2D>("broken");
  EXPECT_TRUE(tex->isStandIn());
  EXPECT_EQ(Warnings(world), 1);
}

}  // namespace
}  // namespace engine::test
