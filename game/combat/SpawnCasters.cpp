/*
 * Fills the scene with scattered copies of one shape, then lowers the shapes and the line by a
 * fixed step each frame and lifts each back to the top once it is below the bottom.
 */
#include "game/combat/SpawnCasters.h"

#include "engine/core/GameObject.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kScatter = 35;
constexpr float kBottom = -30;
constexpr float kShapeTop = 35;
constexpr float kLineTop = 40;
constexpr float kFall = 0.9f;  // per frame, whatever its length
constexpr float kSideSpread = 15;
constexpr float kCentreGap = 12;
}  // namespace

float SpawnCasters::Random11() {
  return std::uniform_real_distribution<float>(-1, 1)(random_);
}

void SpawnCasters::Start() {
  random_.seed(static_cast<uint32_t>(randomSeed));
  GameObject* square = GameObject::Find("square");
  // The original takes the first slot, so the loop below makes six copies.
  casters[0] = square;
  line = GameObject::Find("line");
  if (!square) return;
  for (size_t k = 1; k < casters.size(); ++k) {
    // Drawn in separate declarations because the order of evaluating call arguments is not fixed;
    // the same seed then gives the same places.
    const float r1 = Random11(), r2 = Random11();
    casters[k] =
        engine::Instantiate(square, Vector3(kScatter * r1, kScatter * r2, 0), square->transform().rotation());
  }
}

void SpawnCasters::Update() {
  for (auto& caster : casters) {
    GameObject* c = caster.get();
    if (!c) continue;
    Vector3 p = c->transform().position();
    if (p.y < kBottom) {
      const float side = kSideSpread * Random11();
      // Keeps the middle clear: a draw of 0.4 gives 6, moved out to 18, so shapes return 12 to 27
      // units to either side.
      p.x = side < 0 ? side - kCentreGap : side > 0 ? side + kCentreGap : 0;
      p.y = kShapeTop;
    } else {
      p.y -= kFall;
    }
    c->transform().SetPosition(p);
  }
  if (GameObject* l = line.get()) {
    Vector3 p = l->transform().position();
    p.y = p.y < kBottom ? kLineTop : p.y - kFall;
    l->transform().SetPosition(p);
  }
}

}  // namespace game
