/*
 * Puts one effect at a time on a bare object, steps the world at sixty frames a second and
 * compares the result with a value worked out from the engine's clock or from the effect's own
 * settings. The effects show their work in different places: a material's colour or offset, a
 * rotation, a renderer's slots, a lamp's switch, or whether the object still exists. The clay
 * camera tests read the recorded blits instead, and the fade test loads a scene from text because
 * it needs one to reload. Checks on a timed change mostly sit shortly before and shortly after it,
 * leaving room for a frame's rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/GUI.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/TestWorld.h"
#include "game/effects/BarrelEffect.h"
#include "game/effects/BlinkEffect.h"
#include "game/effects/Clay_Shader.h"
#include "game/effects/DeleteOverTime.h"
#include "game/effects/FadeToBlack.h"
#include "game/effects/cameffect.h"
#include "game/effects/cannaeffect.h"
#include "game/effects/lightseffect.h"
#include "game/effects/randomize_by_num.h"
#include "game/effects/randomize_color.h"
#include "game/effects/randomize_color_everysec.h"
#include "game/effects/repeattex.h"
#include "game/register.h"
#include "game/state/GameManager.h"

namespace game::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Material;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

class Effects : public ::testing::Test {
 protected:
  GameManager& state() { return GameManager::Instance(); }
  // Makes a new material on each call, so tests can tell materials apart by pointer as well as by
  // name.
  static std::shared_ptr<Material> Mat(const char* name) {
    auto m = std::make_shared<Material>(engine::Shader::Find("Standard"));
    m->SetName(name);
    return m;
  }
  engine::TestWorld world{Register};
};

TEST_F(Effects, BlinkEffectGoesRedThenWhiteThreeSecondsEachAndAgainAfterAPause) {
  auto mat = Mat("Siren");
  GameObject* o = world.Create("Siren");
  o->AddComponent<BlinkEffect>()->mate = mat;
  world.Step(2, kDt);  // the first frame arms the cycle, the second starts it
  // Times count from the start of the cycle, not from the row before; the loop steps by the
  // difference. Pairs such as 2.9 and 3.2 enclose a change due at 3.
  const struct {
    double at;
    bool red;
  } timeline[] = {{1, true}, {2.9, true}, {3.2, false}, {5.9, false}, {6.2, true}, {9.2, false}};
  double now = 0;
  for (const auto& t : timeline) {
    world.StepSeconds(t.at - now, kDt);
    now = t.at;
    EXPECT_EQ(mat->color() == Color::red(), t.red) << t.at;
  }
  o->SetActive(false);
  world.Step(10, kDt);
  // The colour is set to white by hand so that the red found afterwards has to come from a new
  // cycle and cannot be left over from the old one.
  mat->SetColor(Color::white());
  o->SetActive(true);
  world.Step(2, kDt);
  EXPECT_EQ(mat->color(), Color::red());  // a fresh cycle after the object comes back
}

TEST_F(Effects, ShotShakeRunsWhileTheShotLastsThenSettles) {
  // ax and az are the rates inside the sines for the x and z angles; y stays at 0.
  const struct {
    const char* name;
    bool camera;
    double shot;  // seconds from the first sight of the flag to its end
    float ax, az;
  } cases[] = {{"cameffect", true, cameffect::kShotSeconds, 30, 20},
               {"cannaeffect", false, cannaeffect::kShotSeconds, 6, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = world.Create(c.name);
    if (c.camera)
      o->AddComponent<cameffect>();
    else
      o->AddComponent<cannaeffect>();
    world.Step(3, kDt);
    EXPECT_EQ(o->transform().localRotation(), engine::Quaternion::identity());
    state().shootcheck = true;
    world.Step(1, kDt);
    // The length of the shot is measured from the frame in which the effect first sees the flag,
    // which is why the clock is read after that step.
    const double seen = engine::Time::time;
    world.StepSeconds(c.shot * 0.5, kDt);
    EXPECT_TRUE(state().shootcheck);
    const double t = engine::Time::time;
    // The comparison below is exact, so the sine is taken in double from the engine's clock and
    // narrowed afterwards. Computing it in float could differ in the last bits.
    const Vector3 expected{static_cast<float>(std::sin(c.ax * t)), 0, static_cast<float>(std::sin(c.az * t))};
    EXPECT_EQ(o->transform().localRotation(), engine::Quaternion::Euler(expected));
    // Rules out a pass in which both sides happen to be no rotation at all.
    EXPECT_NE(o->transform().localRotation(), engine::Quaternion::identity());
    while (state().shootcheck && engine::Time::time < seen + 2) world.Step(1, kDt);
    // The effect clears the flag itself. The loop gives up two seconds after the start, so a flag
    // that stays set fails here instead of hanging the test.
    EXPECT_NEAR(engine::Time::time - seen, c.shot, kDt + 1e-4);
    world.Step(1, kDt);
    EXPECT_EQ(o->transform().localRotation(), engine::Quaternion::identity());
    // Both effects watch the same shootcheck flag, so the first must be gone before the next case
    // raises it again.
    engine::Destroy(o);
    world.Step();
  }
}

TEST_F(Effects, BarrelWobblesBySinFourT) {
  GameObject* o = world.Create("Barrel");
  o->AddComponent<BarrelEffect>();
  world.Step(40, kDt);
  // The angle depends on the clock alone, and one sine serves all three axes.
  const auto a = static_cast<float>(std::sin(4 * engine::Time::time));
  EXPECT_EQ(o->transform().localRotation(), engine::Quaternion::Euler(a, a, a));
}

TEST_F(Effects, TextureScrollsWhileTheRendererIsOn) {
  GameObject* o = world.Create("Stream");
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(Mat("Water"));
  auto* scroll = o->AddComponent<repeattex>();
  scroll->scrollSpeed = 0.25f;
  world.Step(1, kDt);
  world.StepSeconds(2, kDt);
  const float t = static_cast<float>(engine::Time::time);
  // The offset is the whole running time multiplied by the speed, not a sum of frame steps; after
  // about 2 s at 0.25 it is near 0.5. The texture moves the opposite way, hence the minus sign.
  EXPECT_FLOAT_EQ(scroll->offset, t * 0.25f);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->mainTextureOffset().x, -scroll->offset);
  // t keeps the time from before the renderer went off. Another second of scrolling would shift
  // the texture by 0.25 more, so an unchanged offset shows that it stood still.
  renderer->SetEnabled(false);
  world.StepSeconds(1, kDt);
  EXPECT_FLOAT_EQ(renderer->sharedMaterial()->mainTextureOffset().x, -t * 0.25f);
}

TEST_F(Effects, SlotMaterialChangesFirstAfterOneSecondAndKeepsTheOtherSlots) {
  GameObject* o = world.Create("Sign");
  auto* renderer = o->AddComponent<engine::MeshRenderer>();
  auto frame = Mat("Frame"), blank = Mat("Blank");
  renderer->SetSharedMaterials({frame, blank});
  auto* swap = o->AddComponent<randomize_by_num>();
  swap->array = {Mat("Red"), Mat("Green"), Mat("Blue")};
  // Slots count from zero, so this is the one holding the blank material.
  swap->no = 1;
  world.Step(1, kDt);
  EXPECT_EQ(swap->size, 3);
  ASSERT_EQ(swap->mats.size(), 2u);
  EXPECT_NE(swap->mats[1], blank);  // chosen already, not shown yet
  EXPECT_EQ(renderer->sharedMaterials()[1], blank);
  // With the first frame this makes about 0.97 s, just short of the change; the 0.1 s that follows
  // goes past it.
  world.StepSeconds(0.95, kDt);
  EXPECT_EQ(renderer->sharedMaterials()[1], blank);
  world.StepSeconds(0.1, kDt);
  EXPECT_NE(renderer->sharedMaterials()[1], blank);
  EXPECT_EQ(renderer->sharedMaterials()[0], frame);
  // If the picks are even and independent, 30 of them miss one of the three colours about once in
  // 64,000 runs.
  std::set<std::string> seen;
  for (int k = 0; k < 30; ++k) {
    world.StepSeconds(1, kDt);
    seen.insert(renderer->sharedMaterials()[1]->name());
  }
  EXPECT_EQ(seen, (std::set<std::string>{"Red", "Green", "Blue"}));

  swap->no = 5;  // no such slot: nothing changes and nothing breaks
  // This copies the list of slots, so later changes in the renderer cannot reach it.
  const auto before = renderer->sharedMaterials();
  world.StepSeconds(2, kDt);
  EXPECT_EQ(renderer->sharedMaterials(), before);
}

TEST_F(Effects, SkinnedMeshGetsOneOfTheMaterialsAtStartAndEverySecond) {
  const std::vector<std::shared_ptr<Material>> coats = {Mat("Red"), Mat("Yellow")};
  GameObject* once = world.Create("Rider");
  auto* onceSkin = once->AddComponent<engine::SkinnedMeshRenderer>();
  once->AddComponent<randomize_color>()->array = coats;
  GameObject* often = world.Create("Flag");
  auto* oftenSkin = often->AddComponent<engine::SkinnedMeshRenderer>();
  auto* every = often->AddComponent<randomize_color_everysec>();
  every->array = coats;
  world.Step(1, kDt);
  ASSERT_NE(onceSkin->sharedMaterial(), nullptr);
  EXPECT_TRUE(onceSkin->sharedMaterial() == coats[0] || onceSkin->sharedMaterial() == coats[1]);
  EXPECT_EQ(every->size, 2);
  const auto first = onceSkin->sharedMaterial();
  // Pointers are enough here, as both objects draw from the same two materials. Should the picks
  // be even and independent, 20 in a row come out alike about once in 500,000 runs.
  std::set<const Material*> seen;
  for (int k = 0; k < 20; ++k) {
    world.StepSeconds(1, kDt);
    seen.insert(oftenSkin->sharedMaterial().get());
  }
  EXPECT_EQ(seen.size(), 2u);
  // The rider's material is chosen once at the start, so twenty seconds later it must still be the
  // same.
  EXPECT_EQ(onceSkin->sharedMaterial(), first);
}

TEST_F(Effects, EffectObjectsGoAfterTheirTimeOrWithTheirLastChild) {
  GameObject* timed = world.Create("Smoke");
  timed->AddComponent<DeleteOverTime>()->deleteAfter = 2;
  GameObject* group = world.Create("Sparks");
  GameObject* spark = world.Create("Spark", group);
  auto* byChildren = group->AddComponent<DeleteOverTime>();
  byChildren->deleteAfterChilderen = true;
  byChildren->deleteAfter = 0.1f;  // not used while it waits for its children
  engine::Ref<GameObject> timedRef(timed), groupRef(group);
  // This is also far beyond the group's own 0.1 s, so its survival shows that waiting for children
  // overrides the timer.
  world.StepSeconds(1.9, kDt);
  EXPECT_TRUE(timedRef);
  EXPECT_TRUE(groupRef);
  world.StepSeconds(0.2, kDt);
  EXPECT_FALSE(timedRef);
  EXPECT_TRUE(groupRef);
  engine::Destroy(spark);
  // One frame lets the spark go, and the other lets the group find itself empty and be removed.
  world.Step(2, kDt);
  EXPECT_FALSE(groupRef);
}

TEST_F(Effects, WarningLightsTakeTurns) {
  auto* left = world.Create("LeftLamp")->AddComponent<engine::Light>();
  auto* right = world.Create("RightLamp")->AddComponent<engine::Light>();
  auto* lights = world.Create("Lights")->AddComponent<lightseffect>();
  lights->lig = left;
  lights->lig1 = right;
  lights->time = 0.5f;
  world.Step(1, kDt);
  EXPECT_TRUE(left->enabled());
  EXPECT_FALSE(right->enabled());
  // Together with the first frame this makes about 0.57 s, past the first change at 0.5; the next
  // half second goes past the second change at 1.0.
  world.StepSeconds(0.55, kDt);
  EXPECT_FALSE(left->enabled());
  EXPECT_TRUE(right->enabled());
  world.StepSeconds(0.5, kDt);
  EXPECT_TRUE(left->enabled());
}

TEST_F(Effects, ClayValuesRoundAndPickTheirCell) {
  const struct {
    float value, whole;
  } rounding[] = {{2.5f, 2}, {3.5f, 4}, {2.4f, 2}, {2.6f, 3}, {0.5f, 0}, {-1.5f, -2}};
  for (const auto& r : rounding) EXPECT_EQ(Clay_Shader::Whole(r.value), r.whole) << r.value;
  // Cells run four to a row in steps of 0.25. Numbers 1 to 4 share y = 0.25 and 5 to 8 share y =
  // 0, so 4 gives x = 3 * 0.25 = 0.75. Zero is the last cell of the row at 0.5, and numbers
  // outside 0 to 8 get the corner (0, 0).
  const struct {
    int background;
    float x, y;
  } cells[] = {{0, 0.75f, 0.5f}, {1, 0, 0.25f}, {2, 0.25f, 0.25f}, {4, 0.75f, 0.25f},
               {5, 0, 0},        {8, 0.75f, 0}, {9, 0, 0},         {-1, 0, 0}};
  for (const auto& c : cells) {
    const Clay_Shader::Cell cell = Clay_Shader::CellOf(c.background);
    EXPECT_EQ(cell.x, c.x) << c.background;
    EXPECT_EQ(cell.y, c.y) << c.background;
  }
}

class ClayCamera : public Effects {
 protected:
  // Sets the fields before the first step so that the component starts with them, and returns it
  // after one frame has run.
  Clay_Shader& Start(float background) {
    GameObject* cam = world.Create("Camera");
    cam->AddComponent<engine::Camera>();
    auto* clay = cam->AddComponent<Clay_Shader>();
    clay->Background = background;
    clay->Threshold = 0.7f;
    clay->DotSize = 2;
    world.Step(1, kDt);
    return *clay;
  }
};

TEST_F(ClayCamera, PassesThePictureThroughTheClayMaterial) {
  // The half rounds to the even 2, whose cell (0.25, 0.25) is what the material must carry below.
  Clay_Shader& clay = Start(2.5f);
  EXPECT_EQ(clay.Background, 2);
  ASSERT_NE(clay.Texture2, nullptr);
  EXPECT_EQ(clay.Texture2->width(), 256);
  Clay_Shader::ChangeThreshold = 0.3f;  // every clay camera follows the shared values
  world.Step(1, kDt);
  ASSERT_FALSE(engine::Graphics::blits().empty());
  // The last blit belongs to the frame just stepped, after the shared threshold replaced the 0.7
  // given at the start.
  const auto& pass = engine::Graphics::blits().back();
  ASSERT_NE(pass.material, nullptr);
  EXPECT_EQ(pass.shader, engine::Shader::Known("ClayShader/Clay"));
  EXPECT_FLOAT_EQ(pass.material->GetFloat("_Distortion"), 0.3f);
  EXPECT_FLOAT_EQ(pass.material->GetFloat("_DotSize"), 2);
  EXPECT_FLOAT_EQ(pass.material->GetFloat("_BackGroundX"), 0.25f);
  EXPECT_FLOAT_EQ(pass.material->GetFloat("_BackGroundY"), 0.25f);
  EXPECT_EQ(pass.material->GetTexture("_MainTex2"), clay.Texture2);
  EXPECT_FLOAT_EQ(pass.material->GetFloat("_TimeX"), clay.TimeX);

  clay.SetEnabled(false);
  EXPECT_EQ(clay.SCMaterial, nullptr);
}

TEST_F(ClayCamera, WithoutTheShaderThePicturePassesUnchanged) {
  Clay_Shader& clay = Start(0);
  // The shader is taken away after a normal start, so the next frame has to cope without it; a
  // blit with no material is a plain copy.
  clay.SCShader = nullptr;
  world.Step(1, kDt);
  ASSERT_FALSE(engine::Graphics::blits().empty());
  EXPECT_EQ(engine::Graphics::blits().back().material, nullptr);
}

TEST_F(ClayCamera, TimeRunsToAHundredThenStartsAgain) {
  Clay_Shader& clay = Start(0);
  // One frame takes this to about 100.007. The clock then restarts at exactly 0 and does not carry
  // the 0.007 over.
  clay.TimeX = 99.99f;
  world.Step(1, kDt);
  EXPECT_EQ(clay.TimeX, 0);
  world.Step(1, kDt);
  EXPECT_NEAR(clay.TimeX, kDt, 1e-6);
}

TEST_F(Effects, FadeToBlackDarkensOverItsTimeThenReloadsTheScene) {
  const auto error = world.LoadSceneText(R"({"name": "Fading", "objects": [
      {"name": "Fader", "components": [{"type": "FadeToBlack", "fadeToReset": true, "fadeTime": 2}]}]})");
  ASSERT_FALSE(error) << *error;
  auto* fade = GameObject::Find("Fader")->GetComponent<FadeToBlack>();
  // The reload destroys this component, and the Ref shows that without touching the freed object.
  engine::Ref<FadeToBlack> first(fade);
  world.StepSeconds(1, kDt);
  EXPECT_NEAR(fade->alphaFadeValue, 0.5f, 0.01f);
  // At 1.9 s of a 2 s fade the old scene must still stand; the 0.2 s after it crosses the end.
  world.StepSeconds(0.9, kDt);
  EXPECT_TRUE(first);
  world.StepSeconds(0.2, kDt);
  EXPECT_FALSE(first);  // a fresh copy of the scene, starting clear
  // The fader has to be looked up again because the old pointer belongs to the scene that is gone.
  // The new one has run for about 0.1 s at most, which is 0.05 of its fade.
  auto* again = GameObject::Find("Fader")->GetComponent<FadeToBlack>();
  EXPECT_LT(again->alphaFadeValue, 0.1f);
}

}  // namespace
}  // namespace game::test
