#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "FrontEndFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/frontend/ArrowEffect.h"
#include "game/frontend/ButtonEffect.h"
#include "game/frontend/CollisionScript.h"
#include "game/frontend/CursorLockHide.h"
#include "game/frontend/DownArrowEffect.h"
#include "game/frontend/Drag.h"
#include "game/frontend/LeftArrowEffect.h"
#include "game/frontend/ScaleBtnEffect.h"
#include "game/frontend/ScrollScript.h"
#include "game/frontend/SetFPS.h"
#include "game/frontend/bgScrollling.h"
#include "game/frontend/misc_toogleshadows.h"

namespace game::test {
namespace {

using engine::Vector2;
using engine::Vector3;

/// The small components of the front end, each on an object made in code.
class Utilities : public FrontEnd {
 protected:
  void SetUp() override {
    FrontEnd::SetUp();
    engine::Cursor::Reset();
  }
  void TearDown() override {
    engine::Cursor::Reset();
    FrontEnd::TearDown();
  }
  /// Fixed frames of 1/60 s for this many seconds of game time.
  void Seconds(double s) { world.Step(static_cast<int>(std::lround(s / kDt)), kDt); }
};

// Each looping effect sweeps from where its object starts to its target and back, for ever. The leg of a
// speed tween is its distance over its speed: 0.02 / 0.1 for the arrow's width, 10 degrees / 45 for the
// button's swing.
TEST_F(Utilities, EachLoopingEffectRunsToItsTargetAndBackForEver) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    double leg;
    std::function<float(const GameObject&)> read;
    float atStart, atTarget;
  };
  const auto x = [](const GameObject& o) { return o.transform().position().x; };
  const auto y = [](const GameObject& o) { return o.transform().position().y; };
  const auto scaleX = [](const GameObject& o) { return o.transform().localScale().x; };
  // Degrees about z, read in (-180, 180].
  const auto turn = [](const GameObject& o) {
    const float z = o.transform().localEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  const Case cases[] = {
      {"ScaleBtnEffect", [this](GameObject* o) { world.Add<ScaleBtnEffect>(o); }, 1.0, scaleX, 1, 0.6f},
      {"ArrowEffect", [this](GameObject* o) { world.Add<ArrowEffect>(o); }, 0.2, scaleX, 1, 0.98f},
      {"ButtonEffect", [this](GameObject* o) { world.Add<ButtonEffect>(o); }, 10.0 / 45.0, turn, 5, -5},
      {"DownArrowEffect", [this](GameObject* o) { world.Add<DownArrowEffect>(o); }, 0.5, y, 2, 1.8f},
      {"LeftArrowEffect", [this](GameObject* o) { world.Add<LeftArrowEffect>(o); }, 0.5, x, 3, 3.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* o = world.Create(c.name);
    o->transform().SetPosition({3, 2, 0});
    c.add(o);
    world.Step(1, kDt);
    EXPECT_NEAR(c.read(*o), c.atStart, 1e-4f) << "where it starts";
    // Frame by frame over four and a half legs: it sweeps the whole range, never beyond, turning at each end.
    const float lo = std::min(c.atStart, c.atTarget), hi = std::max(c.atStart, c.atTarget);
    const float slack = (hi - lo) * 0.02f;
    float least = c.atStart, most = c.atStart, last = c.atStart;
    int turns = 0, heading = 0;
    const int frames = static_cast<int>(c.leg * 4.5 / kDt);
    for (int f = 0; f < frames; ++f) {
      world.Step(1, kDt);
      const float v = c.read(*o);
      least = std::min(least, v);
      most = std::max(most, v);
      const int now = v > last + 1e-6f ? 1 : v < last - 1e-6f ? -1 : heading;
      if (heading != 0 && now != heading) ++turns;
      heading = now;
      last = v;
    }
    EXPECT_NEAR(least, lo, slack);
    EXPECT_NEAR(most, hi, slack);
    EXPECT_GE(turns, 4) << "back and forth, for ever";
  }
}

TEST_F(Utilities, AnEffectLeftDisabledNeverMovesItsButton) {
  GameObject* o = world.Create("LockedLevelButton");
  world.Add<ScaleBtnEffect>(o)->SetEnabled(false);
  Seconds(2.5);
  EXPECT_EQ(o->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(Utilities, ScrollScriptMovesBySpeedTimesDirectionInGameTime) {
  struct Case {
    Vector2 speed, direction;
    float timeScale;
    Vector3 after2s;
  };
  const Case cases[] = {
      {{1, 0}, {1, 1}, 1, {2, 0, 0}},
      {{1.5f, 0.5f}, {-1, 1}, 1, {-3, 1, 0}},
      {{2, 2}, {0, -1}, 1, {0, -4, 0}},
      {{2, 2}, {1, 1}, 0.5f, {2, 2, 0}},  // the slow motion of game time slows it too
      {{2, 2}, {1, 1}, 0, {0, 0, 0}},     // and a paused game holds it
  };
  for (const Case& c : cases) {
    GameObject* o = world.Create("Cloud");
    o->transform().SetPosition({10, 20, 5});
    auto* scroll = world.Add<ScrollScript>(o);
    scroll->speed = c.speed;
    scroll->direction = c.direction;
    world.Step(1, kDt);  // its first update
    const Vector3 from = o->transform().position();
    engine::Time::timeScale = c.timeScale;
    Seconds(2);
    engine::Time::timeScale = 1;
    const Vector3 moved = o->transform().position() - from;
    EXPECT_NEAR(moved.x, c.after2s.x, 1e-3f) << c.speed.x << " x " << c.direction.x;
    EXPECT_NEAR(moved.y, c.after2s.y, 1e-3f) << c.speed.y << " x " << c.direction.y;
    EXPECT_EQ(moved.z, 0) << "it never leaves the screen's plane";
    engine::Destroy(o);
  }
}

// A crate in front of the camera, dragged with the mouse: it keeps the point where it was grabbed under the
// pointer and its distance from the camera, and each step of the drag is announced.
TEST_F(Utilities, DragCarriesTheObjectUnderThePointerAtItsDepthAndAnnouncesEachStep) {
  GameObject* cam = world.Create("Camera");
  cam->SetTag("MainCamera");
  engine::Camera* camera = world.Add<engine::Camera>(cam);
  struct Case {
    Vector2 grab;  // pixels from the crate's centre where the mouse goes down
    Vector2 move;  // pixels the mouse then travels
    bool subscribed;
  };
  const Case cases[] = {
      {{0, 0}, {100, 0}, true},
      {{15, -10}, {-60, 80}, true},
      {{0, 5}, {30, 30}, false},  // nobody listening: the drag works the same
  };
  for (const Case& c : cases) {
    GameObject* crate = world.Create("Crate");
    crate->transform().SetPosition({1, 0.5f, 10});
    world.Add<engine::BoxCollider>(crate)->SetSize({2, 2, 2});
    auto* drag = world.Add<Drag>(crate);
    drag->screenPoint = {0, 0, 10};
    std::string heard;
    if (c.subscribed) {
      drag->ActionDownEvent = [&heard] { heard += "down "; };
      drag->ActionMoveEvent = [&heard] { heard += "move "; };
      drag->ActionUpEvent = [&heard] { heard += "up"; };
    }
    world.Step(1, kDt);
    engine::Cursor::SetVisible(false);
    const Vector2 centre = world.ScreenPointOf("Crate");
    const Vector2 down = centre + c.grab, to = down + c.move;
    const Vector3 grabbedAt = camera->ScreenToWorldPoint({down.x, down.y, 10});
    const Vector3 start = crate->transform().position();
    world.PressAt(down.x, down.y);
    world.MoveTo(to.x, to.y);
    const Vector3 expected = camera->ScreenToWorldPoint({to.x, to.y, 10}) + (start - grabbedAt);
    EXPECT_LT((crate->transform().position() - expected).magnitude(), 1e-3f);
    world.ReleaseAt(to.x, to.y);
    EXPECT_LT((crate->transform().position() - expected).magnitude(), 1e-3f) << "letting go leaves it there";
    EXPECT_TRUE(engine::Cursor::visible()) << "letting go shows the pointer";
    if (c.subscribed) {
      EXPECT_EQ(heard, "down move up");
    }
    engine::Destroy(crate);
    world.Step(1, kDt);
  }
}

TEST_F(Utilities, DisplaySettingsTakeHoldWhenTheirObjectStarts) {
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    std::function<void()> disturb;  // what else changes the setting after the start
    std::function<bool()> holds;
  };
  const Case cases[] = {
      {"SetFPS", [this](GameObject* o) { world.Add<SetFPS>(o); },
       [] { engine::Application::SetTargetFrameRate(30); },
       [] { return engine::Application::targetFrameRate() == 60; }},
      {"CursorLockHide", [this](GameObject* o) { world.Add<CursorLockHide>(o); },
       [] { engine::Cursor::SetLockState(engine::CursorLockMode::None); },
       [] {
         return !engine::Cursor::visible() && engine::Cursor::lockState() == engine::CursorLockMode::Locked;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Application::SetTargetFrameRate(-1);
    engine::Cursor::Reset();
    GameObject* o = world.Create(c.name);
    c.add(o);
    EXPECT_FALSE(c.holds()) << "nothing before the start";
    world.Step(2, kDt);
    EXPECT_TRUE(c.holds());
    c.disturb();
    world.Step(1, kDt);
    // The frame rate is asked for once; the cursor is locked again every frame.
    EXPECT_EQ(c.holds(), std::string(c.name) == "CursorLockHide");
    engine::Destroy(o);
    world.Step(1, kDt);
  }
  engine::Application::SetTargetFrameRate(-1);
}

TEST_F(Utilities, TheShadowSwitchTurnsShadowsOffOrSoft) {
  struct Case {
    engine::LightShadows before, after;
  };
  const Case cases[] = {
      {engine::LightShadows::None, engine::LightShadows::Soft},
      {engine::LightShadows::Soft, engine::LightShadows::None},
      {engine::LightShadows::Hard, engine::LightShadows::None},
  };
  GameObject* sun = world.Create("Sun");
  auto* light = world.Add<engine::Light>(sun);
  auto* toggle = world.Add<misc_toogleshadows>(sun);
  world.Step(1, kDt);
  for (const Case& c : cases) {
    light->shadows = c.before;
    toggle->Toggle();
    EXPECT_EQ(light->shadows, c.after) << static_cast<int>(c.before);
  }
  // A switch with no light beside it does nothing, and says nothing.
  auto* alone = world.Add<misc_toogleshadows>(world.Create("Switch"));
  world.Step(1, kDt);
  alone->Toggle();
}

TEST_F(Utilities, TheBackdropScrollsItsPictureWrappedAndPutsItBackWhenSwitchedOff) {
  GameObject* dust = world.Create("partical1");
  auto* particles = world.Add<engine::ParticleSystem>(dust);
  particles->playOnAwake = false;
  GameObject* backdrop = world.Create("River");
  auto* renderer = world.Add<engine::MeshRenderer>(backdrop);
  auto material = std::make_shared<engine::Material>();
  material->SetMainTextureOffset({0.3f, 0.7f});
  renderer->SetSharedMaterial(material);
  auto* scroll = world.Add<bgScrollling>(backdrop);
  scroll->speed = 0.25f;
  world.Step(1, kDt);
  EXPECT_EQ(scroll->savedOffset, Vector2(0.3f, 0.7f));
  EXPECT_TRUE(particles->isPlaying()) << "the backdrop's particles start with it";
  for (auto* r : dust->GetComponents<engine::Renderer>()) EXPECT_EQ(r->sortingOrder, 50);

  // Offsets at game seconds after the start: the picture wraps round after four seconds at this speed.
  struct Case {
    double at;
    float u;
  };
  const Case cases[] = {{1, 0.25f}, {2, 0.5f}, {4.5, 0.125f}, {7.9, 0.975f}, {8.2, 0.05f}};
  double now = 0;
  for (const Case& c : cases) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_NEAR(material->mainTextureOffset().x, c.u, 2e-3f) << "at " << c.at << " s";
    EXPECT_EQ(material->mainTextureOffset().y, 0);
  }
  scroll->SetEnabled(false);
  EXPECT_EQ(material->mainTextureOffset(), Vector2(0.3f, 0.7f));
}

TEST_F(Utilities, ACrackRemovesWhatHitsItAndBurstsItsOwnDust) {
  engine::Time::fixedDeltaTime = 0.02f;
  struct Case {
    const char* crack;
    std::vector<const char*> bursts;
  };
  const Case cases[] = {
      {"crack1", {"crackParticle1", "crackParticle2"}},
      {"crack2", {"crackParticle3", "crackParticle4", "crackParticle5"}},
      {"crack8", {"crackParticle15"}},
      {"crack11", {"crackParticle19", "crackParticle20"}},
      {"wall", {}},  // a trigger that is no crack of the table removes the stone and bursts nothing
  };
  std::vector<engine::ParticleSystem*> dust;
  for (int n = 1; n <= 20; ++n) {
    auto* ps = world.Spawn<engine::ParticleSystem>("crackParticle" + std::to_string(n));
    ps->playOnAwake = false;
    dust.push_back(ps);
  }
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crack);
    for (auto* ps : dust) ps->Stop();
    GameObject* crack = world.Create(c.crack);
    crack->transform().SetPosition({x, 0, 0});
    auto* box = world.Add<engine::BoxCollider>(crack);
    box->SetSize({1, 1, 1});
    box->SetIsTrigger(true);
    world.Add<CollisionScript>(crack);
    GameObject* stone = world.Create("Stone");
    stone->transform().SetPosition({x, 0, 0});
    world.Add<engine::BoxCollider>(stone)->SetSize({0.2f, 0.2f, 0.2f});
    world.Add<engine::Rigidbody>(stone)->SetIsKinematic(true);
    world.Step(3, kDt);
    EXPECT_TRUE(world.Logged(std::string("Trigger ") + c.crack));
    EXPECT_EQ(GameObject::Find("Stone"), nullptr) << "the stone is gone";
    for (int n = 1; n <= 20; ++n) {
      const std::string name = "crackParticle" + std::to_string(n);
      bool listed = false;
      for (const char* b : c.bursts) listed |= name == b;
      EXPECT_EQ(dust[static_cast<size_t>(n - 1)]->isPlaying(), listed) << name;
    }
    x += 10;
  }
}

}  // namespace
}  // namespace game::test
