/*
 * Tests buttons and animations that live in the world instead of on a canvas. A sprite button is
 * pressed through its box collider as a camera sees it, so the button tests set up cameras, layers
 * and canvases and compare the recorded calls, whose order separates press, release and click. The
 * animation tests advance a three-frame clip with chosen frame times and read the sprite's texture
 * or the frame index. Both kinds depend on the fixture's world being stepped or pressed
 * explicitly; nothing advances between those calls.
 */
#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimator.h"
#include "engine/ui/SpriteButton.h"

namespace engine::test {
namespace {

// Supplies cameras and buttons placed by world position. The default culling mask of -1 has all
// bits set, so such a camera draws every layer.
class SpriteButtons : public UiTest {
 protected:
  /// A camera at `position` looking along +z.
  Camera* MakeCamera(const std::string& name, Vector3 position, float depth = 0, int cullingMask = -1) {
    auto* cam = world.Spawn<Camera>(name);
    cam->transform().SetPosition(position);
    cam->depth = depth;
    cam->cullingMask = cullingMask;
    return cam;
  }
  /// A 2 x 2 button facing the cameras at `position`, writing "@<name>.Hit()" on press, release and click
  /// (press and release through a second receiver, "@<name>-edge").
  SpriteButton* MakeSpriteButton(const std::string& name, Vector3 position, int layer = 0) {
    GameObject* obj = world.Create(name);
    obj->SetLayer(layer);
    obj->transform().SetPosition(position);
    // The collider is what a press has to hit; the button object is given no image or sprite to be
    // found by.
    obj->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
    auto* button = obj->AddComponent<SpriteButton>();
    button->onClick.bindings.push_back({Receiver(name), "Hit", {}});
    // Press and release go to a receiver other than the click's, so a full click reads edge, edge,
    // click, and a press that is abandoned lacks the last entry.
    button->onPress.bindings.push_back({Receiver(name + "-edge"), "Hit", {}});
    button->onRelease.bindings.push_back({Receiver(name + "-edge"), "Hit", {}});
    return button;
  }
};

TEST_F(SpriteButtons, PressReleaseAndClickThroughTheColliderSeenByTheCamera) {
  MakeCamera("cam", {0, 0, 0});
  SpriteButton* gas = MakeSpriteButton("Gas", {3, -1, 10});
  const Vector2 at = world.ScreenPointOf("Gas");
  // The button is to the right of and below the camera's axis. Screen y grows upwards, so it
  // appears right of 640 and under 360.
  EXPECT_GT(at.x, 640);
  EXPECT_LT(at.y, 360);

  world.Press("Gas");
  EXPECT_TRUE(gas->isPressed());
  EXPECT_EQ(Take(), (Calls{"@Gas-edge.Hit()"}));
  world.Release("Gas");
  EXPECT_FALSE(gas->isPressed());
  EXPECT_EQ(Take(), (Calls{"@Gas-edge.Hit()", "@Gas.Hit()"}));

  world.Press("Gas");
  world.ReleaseAt(10, 10);
  EXPECT_EQ(Take(), (Calls{"@Gas-edge.Hit()", "@Gas-edge.Hit()"})) << "released elsewhere: no click";

  world.Press("Gas");
  // Disabling ends the hold without any call, so the later release adds neither an edge nor a
  // click and only the press remains on record.
  gas->SetEnabled(false);
  world.Release("Gas");
  EXPECT_EQ(Take(), (Calls{"@Gas-edge.Hit()"})) << "disabled while held: the press is dropped";
  world.Tap("Gas");
  EXPECT_EQ(Take(), Calls{}) << "a disabled button ignores presses";

  gas->SetEnabled(true);
  gas->transform().SetLocalScale({0, 0, 0});
  // Uses the point taken while the button had its full size. The button is enabled again, so only
  // its zero scale can explain a miss.
  world.PressAt(at.x, at.y);
  EXPECT_FALSE(gas->isPressed()) << "hidden by scaling it to zero";
}

TEST_F(SpriteButtons, CanvasWidgetAboveASpriteButtonWins) {
  struct Case {
    const char* what;
    bool overlay;
    float planeDistance;  // for a camera canvas; the sprite button is 10 in front of the camera
    Calls expected;
  };
  const Case cases[] = {
      {"overlay canvas", true, 0, {"@widget.Hit()"}},
      {"camera canvas in front of the button", false, 5, {"@widget.Hit()"}},
      {"camera canvas behind the button",
       false,
       50,
       {"@PauseBtn-edge.Hit()", "@PauseBtn-edge.Hit()", "@PauseBtn.Hit()"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (GameObject* root : world.engine().activeScene().GetRootGameObjects()) DestroyImmediate(root);
    Camera* cam = MakeCamera("cam", {0, 0, 0});
    MakeSpriteButton("PauseBtn", {0, 0, 10});
    // The low sorting order of -10 shows that an overlay canvas beats a world button whatever its
    // order among canvases.
    Canvas* canvas = MakeCanvas("canvas", -10);
    if (!c.overlay) {
      canvas->renderMode = CanvasRenderMode::ScreenSpaceCamera;
      canvas->worldCamera = cam;
      // Compared with the button's distance of 10: a plane at 5 lies in front and its widget wins,
      // one at 50 lies behind and the button wins.
      canvas->planeDistance = c.planeDistance;
    }
    MakeButton(canvas, "widget", 600, 320, 80, 80);
    // Aims at the button's place on screen, the centre, which the widget covers too with x 600 to
    // 680 and y 320 to 400. The tap goes to whichever of the two is on top.
    world.Tap("PauseBtn");
    EXPECT_EQ(Take(), c.expected);
  }
}

TEST_F(SpriteButtons, TheHighestDepthCameraThatDrawsTheLayerSeesTheButton) {
  constexpr int kUi = 5;
  // This camera draws layer 5 as well, but "hud" has the greater depth and so is the one chosen
  // for that layer.
  MakeCamera("world", {0, 0, 0}, 0, -1);
  MakeCamera("hud", {100, 0, 0}, 2, 1 << kUi);
  // Deepest of all, in the same place as "world", but it draws neither layer.
  MakeCamera("effects", {0, 0, 0}, 5, ~((1 << kUi) | 1));
  // Both lie under the centre of the screen for their own camera; the one drawn by the deeper camera is on
  // top, though it is farther away.
  MakeSpriteButton("near", {0, 0, 4}, 0);
  MakeSpriteButton("far", {100, 0, 40}, kUi);
  EXPECT_EQ(EventSystem::DrawingCamera(kUi)->gameObject().name(), "hud");
  EXPECT_EQ(EventSystem::DrawingCamera(0)->gameObject().name(), "world");

  world.PressAt(640, 360);
  world.ReleaseAt(640, 360);
  EXPECT_EQ(Take(), (Calls{"@far-edge.Hit()", "@far-edge.Hit()", "@far.Hit()"}));

  // With nothing left under the point for "hud", the press goes on to the next camera down, and
  // "near" gets it.
  GameObject::Find("far")->SetActive(false);
  world.Tap("near");
  EXPECT_EQ(Take(), (Calls{"@near-edge.Hit()", "@near-edge.Hit()", "@near.Hit()"}));
}

class SpriteAnimation : public UiTest {
 protected:
  SpriteAnimator* MakeAnimator(bool loop) {
    GameObject* obj = world.Create("animation1");
    sprite = obj->AddComponent<Sprite>();
    auto* animator = obj->AddComponent<SpriteAnimator>();
    // Ten frames a second, so each image lasts 0.1 s and the clip 0.3 s.
    animator->clips.push_back({"wave", {"f0", "f1", "f2"}, 10, loop});
    return animator;
  }
  Sprite* sprite = nullptr;
};

TEST_F(SpriteAnimation, PlaysItsFramesInGameTimeAndHoldsAtTimeScaleZero) {
  SpriteAnimator* animator = MakeAnimator(true);
  world.Step();
  animator->Play("wave");
  // Play shows the first image at once, with no step in between.
  EXPECT_EQ(sprite->texture, "f0");
  world.Step(1, 0.1f);
  EXPECT_EQ(sprite->texture, "f1");
  // Neither half step is long enough alone; the animator has to add up 0.05 + 0.05 to reach the
  // next image.
  world.Step(2, 0.05f);
  EXPECT_EQ(sprite->texture, "f2");

  Time::timeScale = 0;
  world.Step(10, 0.1f);
  EXPECT_EQ(sprite->texture, "f2");
  EXPECT_TRUE(animator->isPlaying());
  Time::timeScale = 0.5f;
  // At half speed 0.2 s of real time is 0.1 s of game time, one image on from f2 and so round to
  // f0.
  world.Step(1, 0.2f);
  EXPECT_EQ(sprite->texture, "f0") << "looped after the last frame";

  Time::timeScale = 1;
  animator->Play("wave");
  world.Step(1, 0.1f);
  EXPECT_EQ(animator->frameIndex(), 1) << "playing the clip that plays goes on with it";
  animator->Stop();
  // Stopping freezes the image in view; it neither goes on nor returns to the first one.
  world.Step(5, 0.1f);
  EXPECT_EQ(sprite->texture, "f1");
  EXPECT_FALSE(animator->isPlaying());
}

// Starts its object's animation from its first Update.
class StartsWave : public Behaviour {
 public:
  void Update() override {
    if (!started) GetComponent<SpriteAnimator>()->Play("wave");
    started = true;
  }
  bool started = false;
};

TEST_F(SpriteAnimation, AClipStartedDuringAFrameFirstAdvancesInTheNext) {
  SpriteAnimator* animator = MakeAnimator(true);
  animator->gameObject().AddComponent<StartsWave>();
  // Play is called within this frame, whose 0.1 s must not count towards the clip, or f0 would be
  // passed over before it was seen.
  world.Step(1, 0.1f);
  EXPECT_EQ(animator->frameIndex(), 0);
  world.Step(1, 0.1f);
  EXPECT_EQ(animator->frameIndex(), 1);
}

TEST_F(SpriteAnimation, AClipThatDoesNotLoopEndsOnItsLastFrame) {
  SpriteAnimator* animator = MakeAnimator(false);
  animator->Play("wave");
  // One second in all, far beyond the clip's 0.3 s, so a clip that wrongly looped would still be
  // playing.
  world.Step(60, 1.0f / 60);
  EXPECT_EQ(sprite->texture, "f2");
  EXPECT_FALSE(animator->isPlaying());

  // An unknown name is logged and otherwise ignored: the current clip remains "wave".
  animator->Play("missing");
  EXPECT_TRUE(world.Logged("no clip named 'missing'"));
  EXPECT_EQ(animator->currentClip(), "wave");
}

}  // namespace
}  // namespace engine::test
