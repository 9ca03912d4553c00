/*
 * Holds the layer collision matrix and forwards ray queries to the current system's world. The
 * settings are static and exist without a system; queries then report no hit. Changes to the
 * matrix are passed to a running world so that it can filter its pairs again.
 */
#include "engine/physics/Physics.h"

#include <array>

#include "engine/core/Singletons.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"
#include "engine/platform/Debug.h"

namespace engine {

namespace {

// One row per layer, where bit b of row a set means that the two collide. All bits start set, so
// every layer meets every other, and itself, until told otherwise.
std::array<uint32_t, 32>& Matrix() {
  static std::array<uint32_t, 32> rows = [] {
    std::array<uint32_t, 32> r{};
    r.fill(~0u);
    return r;
  }();
  return rows;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

// An explicit Collide or Ignore overrides the global flag, which is read at each query.
bool HitTriggers(QueryTriggerInteraction q) {
  return q == QueryTriggerInteraction::Collide ||
         (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

}  // namespace

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) {
    Debug::LogError("Physics.IgnoreLayerCollision: layers must be within 0..31, got {} and {}", a, b);
    return;
  }
  auto& m = Matrix();
  const uint32_t before = m[static_cast<size_t>(a)];
  if (ignore) {
    // Both rows change together to keep the matrix symmetric. Ignoring 3 and 5 clears bit 5 of row
    // 3 and bit 3 of row 5.
    m[static_cast<size_t>(a)] &= ~(1u << b);
    m[static_cast<size_t>(b)] &= ~(1u << a);
  } else {
    m[static_cast<size_t>(a)] |= 1u << b;
    m[static_cast<size_t>(b)] |= 1u << a;
  }
  // Comparing row a is enough, because row b holds the mirrored bit. An unchanged pair skips the
  // refiltering.
  if (m[static_cast<size_t>(a)] == before) return;
  if (PhysicsSystem* s = PhysicsSystem::Current()) s->world().RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  // A layer out of range counts as not ignored here, whereas LayerCollisionMask answers 0 for it,
  // meaning it collides with nothing.
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return (Matrix()[static_cast<size_t>(a)] & (1u << b)) == 0;
}

uint32_t Physics::LayerCollisionMask(int layer) {
  return ValidLayer(layer) ? Matrix()[static_cast<size_t>(layer)] : 0u;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
  PhysicsSystem* s = PhysicsSystem::Current();
  // Without a system the && stops before the world is reached, leaving `hit` untouched. The last
  // two arguments choose the output: a single hit here, neither in the plain test, the list in
  // RaycastAll.
  return s && s->world().Raycast(origin, direction, maxDistance, static_cast<uint32_t>(layerMask),
                                 HitTriggers(triggers), &hit, nullptr);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  PhysicsSystem* s = PhysicsSystem::Current();
  return s && s->world().Raycast(origin, direction, maxDistance, static_cast<uint32_t>(layerMask),
                                 HitTriggers(triggers), nullptr, nullptr);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  std::vector<RaycastHit> hits;
  if (PhysicsSystem* s = PhysicsSystem::Current())
    s->world().Raycast(origin, direction, maxDistance, static_cast<uint32_t>(layerMask),
                       HitTriggers(triggers), nullptr, &hits);
  return hits;
}

void Physics::Reset() {
  // These values repeat the initialisers in the header and in Matrix(), so a changed default has
  // to be changed in both places.
  gravity = Vector3(0, -9.81f, 0);
  queriesHitTriggers = true;
  Matrix().fill(~0u);
}

}  // namespace engine
