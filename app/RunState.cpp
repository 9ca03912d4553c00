/*
 * Reads the end state of a run from the engine clock, the game manager, the craft and the dialogs,
 * without changing any of it. `Describe` formats that state as one line and calls `Hash`, which
 * reads the same sources again and folds their raw bytes into one number. Both must therefore run
 * in the same frame to describe the same moment.
 */
#include "app/RunState.h"

#include "game/frontend/levelselection.h"

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <cstring>

#include "app/SceneQuery.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Slider.h"
#include "game/gameplay/GameController.h"
#include "game/state/GameManager.h"

namespace app {

namespace {

constexpr std::array<const char*, 6> kDialogs = {"LevelCompleteDialog", "GameCompleteDialog",
                                                 "GameOverDialog",      "LevelOverDialog",
                                                 "TimeOverDialog",      "PauseDialog"};

// The dialog that has slid in (rests at local x = 0 and y = 0), or "none".
std::string DialogShown() {
  // Being active is not enough: a dialog still sliding, say at y = 0.5, is passed over. Should two
  // rest at the origin, the one listed first is named.
  for (const char* name : kDialogs)
    if (const engine::GameObject* d = SceneQuery::FindIncludingInactive(name); d && d->activeInHierarchy()) {
      const engine::Vector3 p = d->transform().localPosition();
      if (std::fabs(p.x) < 0.01f && std::fabs(p.y) < 0.01f) return name;
    }
  return "none";
}

// Each byte is xored in before the multiplication, so the order of the `Add` calls is part of the
// result; reordering them changes every recorded hash.
struct Fnv {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  // Hashes the value's memory as it stands, so 0.0f and -0.0f differ. A type with padding bytes
  // would bring in unspecified data; add such types member by member.
  template <typename T>
  void Add(const T& v) {
    Bytes(&v, sizeof v);
  }
  void Add(const engine::Vector3& v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
};

const engine::GameObject* Craft() {
  game::GameController* c = game::GameController::instance;
  return c ? c->position.get() : nullptr;
}

}  // namespace

uint64_t RunState::Hash() {
  Fnv f;
  f.Add(engine::Time::frameCount);
  f.Add(engine::Time::time);
  const game::GameManager& g = game::GameManager::Instance();
  f.Add(g.timer);
  f.Add(g.gamewin);
  f.Add(g.timeover);
  f.Add(g.gameover);
  f.Add(g.pause);
  f.Add(g.i);
  // Without a craft nothing is added in its place.
  if (const engine::GameObject* craft = Craft()) {
    f.Add(craft->transform().position());
    const engine::Quaternion q = craft->transform().rotation();
    f.Add(q.x);
    f.Add(q.y);
    f.Add(q.z);
    f.Add(q.w);
    if (const auto* body = craft->GetComponent<engine::Rigidbody>()) f.Add(body->velocity());
  }
  if (const engine::Slider* lever = SceneQuery::ThrottleLever()) f.Add(lever->value());
  const std::string dialog = DialogShown();
  f.Bytes(dialog.data(), dialog.size());
  return f.h;
}

int RunState::OpenLevels() {
  int open = 0;
  // Levels count from 1, and the last one is included.
  for (int n = 1; n <= game::levelselection::kLastLevel; ++n) open += game::levelselection::IsOpen(n) ? 1 : 0;
  return open;
}

std::string RunState::Describe() {
  const game::GameManager& g = game::GameManager::Instance();
  std::string craft = "none";
  if (const engine::GameObject* c = Craft()) {
    const engine::Vector3 p = c->transform().position();
    craft = fmt::format("({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
  }
  engine::Engine* e = engine::Engine::CurrentOrNull();
  return fmt::format(
      "state: scene={} frame={} time={:.2f} level={} countdown={:.2f} won={} timeover={} gameover={} "
      "paused={} "
      "dialog={} craft={} open={} hash={:016x}",
      e ? e->activeScene().name : std::string("none"), engine::Time::frameCount, engine::Time::time,
      g.i_CurrentLevel, g.timer, g.gamewin ? 1 : 0, g.timeover ? 1 : 0, g.gameover ? 1 : 0, g.pause ? 1 : 0,
      DialogShown(), craft, OpenLevels(), Hash());
}

}  // namespace app
