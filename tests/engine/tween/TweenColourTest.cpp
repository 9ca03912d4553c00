/*
 * Runs colour tweens on real Image and MeshRenderer components, then checks that keys which do not
 * fit the kind of tween are refused. The first test sends both components through the same steps,
 * each case supplying a closure that reads the colour back. The second asks for one tween per
 * wrong key and looks at the handle, the object and the log to see that nothing was started.
 */
#include <functional>
#include <memory>
#include <string>

#include "TweenFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

struct PaintedCase {
  const char* what;
  // Adds the component to colour, starting red and opaque; returns how to read its colour back.
  std::function<std::function<Color()>(GameObject&)> paint;
};

TEST_F(TweenTest, ImagesAndMeshRenderersFadeAndTintThroughColorTo) {
  auto hull = std::make_shared<Material>();
  hull->SetColor({1, 0, 0, 1});
  MeshRenderer* other = world.Spawn<MeshRenderer>("other hull");
  // This renderer shares the material but is never tweened, so its colour would change if a tween
  // wrote to the shared material.
  other->SetSharedMaterial(hull);
  const PaintedCase cases[] = {
      {"image",
       [](GameObject& o) -> std::function<Color()> {
         auto* image = o.AddComponent<Image>();
         image->color = {1, 0, 0, 1};
         return [image] { return image->color; };
       }},
      {"mesh renderer",
       [&](GameObject& o) -> std::function<Color()> {
         auto* r = o.AddComponent<MeshRenderer>();
         r->SetSharedMaterial(hull);
         // The material is looked up on each call: once tweened, the renderer no longer uses hull,
         // so a pointer kept from the setup would go on showing red.
         return [r] { return r->sharedMaterial()->color(); };
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* obj = Make(std::string("painted ") + c.what);
    const auto colour = c.paint(*obj);
    Tween::ColorTo(obj, TweenArgs::FromTable({{"amount", 0.0f}, {"time", 1.0f}, {"easetype", "linear"}}));
    // Thirty frames of 1/60 s are half of the one-second fade, so the alpha is halfway from 1 to
    // 0.
    world.Step(30);
    EXPECT_NEAR(colour().a, 0.5f, 1e-3f);
    world.Step(30);
    EXPECT_EQ(colour(), Color(1, 0, 0, 0)) << "a fade changes the alpha only";
    Tween::ColorTo(obj, TweenArgs::FromTable({{"g", 1.0f}, {"A", 1.0f}, {"time", 0.5f}}));
    world.Step(32);
    EXPECT_EQ(colour(), Color(1, 1, 0, 1)) << "the channels given, and only those";
    Tween::ColorTo(obj, TweenArgs().color({0, 0, 1, 0.25f}).time(0));
    world.Step(2);
    EXPECT_EQ(colour(), Color(0, 0, 1, 0.25f));
  }
  EXPECT_EQ(hull->color(), Color(1, 0, 0, 1)) << "the shared material is left alone";
  EXPECT_EQ(other->sharedMaterial()->color(), Color(1, 0, 0, 1));
}

struct WrongKeyCase {
  TweenKind kind;
  const char* key;
  TweenValue value;
};

TEST_F(TweenTest, ColourKeysOnMovesRotationsAndScalesAndCoordinatesOnColoursAreRefused) {
  const WrongKeyCase cases[] = {
      {TweenKind::Move, "r", 5.0f},
      {TweenKind::Move, "g", 5.0f},
      {TweenKind::Rotate, "b", 45.0f},
      {TweenKind::Scale, "a", 3.0f},
      {TweenKind::Move, "color", Color::red()},
      {TweenKind::Color, "x", 0.0f},
      {TweenKind::Color, "position", Vector3(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const std::string what = std::string(TweenKindName(c.kind)) + " with '" + c.key + "'";
    SCOPED_TRACE(what);
    GameObject* obj = Make(what);
    // With an image present, a refused colour tween is refused for its key and not for want of
    // something to colour.
    auto* image = obj->AddComponent<Image>();
    obj->transform().SetLocalScale({2, 2, 2});
    // A tween of 0.1 s would be over after 6 frames, so the 10 frames stepped below would show any
    // change it made.
    const TweenArgs args = TweenArgs::FromTable({{c.key, c.value}, {"time", 0.1f}});
    TweenHandle h;
    switch (c.kind) {
      case TweenKind::Move:
        h = Tween::MoveTo(obj, args);
        break;
      case TweenKind::Rotate:
        h = Tween::RotateTo(obj, args);
        break;
      case TweenKind::Scale:
        h = Tween::ScaleTo(obj, args);
        break;
      case TweenKind::Color:
        h = Tween::ColorTo(obj, args);
        break;
    }
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(Tween::Count(obj), 0);
    world.Step(10);
    EXPECT_TRUE(world.Logged("error: '" + what + "': a " + std::string(TweenKindName(c.kind)) +
                             " tween cannot take '" + c.key + "'; refused"));
    EXPECT_EQ(obj->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(obj->transform().localEulerAngles(), Vector3(0, 0, 0));
    EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(image->color, Color::white());
  }
}

}  // namespace
}  // namespace engine::test
