#pragma once
// Turns the pairs found after each fixed step into Enter/Stay/Exit events and hands them to behaviours.
#include <array>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Behaviour;
class Collider;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace engine::physics_detail {

struct ColliderRec;

/// Keeps the pairs of the previous step, diffs the new step's against them and dispatches the events. Holds
/// only references and copies, never Bullet pointers, so game code may change the world while it runs.
class ContactTracker {
 public:
  enum Kind : uint8_t { kTrigger = 0, kCollision = 1 };

  struct Side {
    Ref<Collider> collider;
    uint64_t id = 0;
    Ref<Rigidbody> body;
    Ref<GameObject> bodyObject;  ///< the body's object, when it differs from the collider's
  };
  struct Contact {
    Vector3 point;
    Vector3 normal;  ///< towards side a
    float separation;
  };
  struct Touch {
    uint64_t a = 0, b = 0;  ///< collider ids, a < b
    Kind kind = kTrigger;
    Side sa, sb;
    Vector3 relativeVelocity;  ///< b's minus a's
    int count = 0;
    float minSeparation = 0;
    std::array<Contact, 4> contacts{};
  };

  /// Starts the step's collection.
  void Begin();
  /// A trigger overlap between two colliders.
  void AddTrigger(const ColliderRec& x, const ColliderRec& y);
  /// A contact point between two solids; `normal` points from `y` towards `x`.
  void AddContact(const ColliderRec& x, const ColliderRec& y, const Vector3& point, const Vector3& normal,
                  float separation, const Vector3& relativeVelocity);
  /// Sorts and diffs the step's pairs against the previous step's, then calls the behaviours.
  void FinishAndDispatch();
  /// Forgets every pair (the world is going away).
  void Clear();

  size_t pairCount() const { return previousKept_.size(); }

 private:
  enum Phase : uint8_t { kEnter, kStay, kExit };
  struct Event {
    Phase phase;
    const Touch* touch;
  };
  struct Key {
    uint64_t a, b;
    uint8_t kind;
    auto operator<=>(const Key&) const = default;
  };

  static Key KeyOf(const Touch& t) { return {t.a, t.b, t.kind}; }
  static void Merge(Touch& into, const Touch& from);
  static bool Live(const Side& s);
  void Deliver(const Event& e);
  void DeliverTo(GameObject* target, const Event& e, bool asA);

  std::vector<Touch> current_;
  std::vector<Touch> previous_;  ///< last step's records; the pairs are those listed in previousKept_
  std::vector<uint32_t> kept_;   ///< this step's pairs, as indices into current_, in key order
  std::vector<uint32_t> previousKept_;
  std::vector<std::pair<Key, uint32_t>> order_;
  std::vector<Event> events_;
  std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace engine::physics_detail
