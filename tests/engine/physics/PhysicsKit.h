/*
 * Common ground for the physics tests: a small world, helpers that build boxes, spheres and
 * capsules, and a probe that logs contact events. SetUp points the probes' static journal at the
 * fixture's own vector, every ContactProbe appends to it as events arrive, and tests read it back
 * through Lines. A fixture that overrides SetUp must call this one before it builds anything.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WaterVolume.h"
#include "engine/testing/TestWorld.h"

namespace engine::test {

// Gives -1 when there is no physics system, which cannot be mistaken for a count of zero steps.
inline int64_t PhysicsStep() {
  PhysicsSystem* s = PhysicsSystem::Current();
  return s ? s->stepCount() : -1;
}

/// Writes every trigger and collision event its object hears into a shared journal, as
/// "<object>.<Hook>(<other object>)@<step>", and runs an optional reaction.
class ContactProbe : public Behaviour {
 public:
  // Shared by all probes, so lines from different objects stand in the order in which they were
  // delivered. While it is null nothing is written.
  static inline std::vector<std::string>* journal = nullptr;
  std::function<void(ContactProbe&, const std::string& hook, Collider& other)> react;
  std::vector<Collision> collisions;  // copies of what OnCollision* received, for checking contents

  void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o); }
  void OnTriggerStay(Collider& o) override { Note("TriggerStay", o); }
  void OnTriggerExit(Collider& o) override { Note("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override { NoteCollision("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { NoteCollision("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { NoteCollision("CollisionExit", c); }

 private:
  void NoteCollision(const std::string& hook, const Collision& c) {
    // Stored before Note runs, so a reaction already finds this collision at the back of the list.
    collisions.push_back(c);
    Note(hook, *c.collider);
  }
  void Note(const std::string& hook, Collider& other) {
    if (journal)
      journal->push_back(gameObject().name() + "." + hook + "(" + other.gameObject().name() + ")@" +
                         std::to_string(PhysicsStep()));
    // Runs last: the line is complete by then, and a reaction may destroy either object without
    // losing it.
    if (react) react(*this, hook, other);
  }
};

/// A world stepping at the gameplay scene's 0.03 s fixed step, one fixed step per frame, with a journal.
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 0.03f;

  void SetUp() override {
    Registry::Instance().Behaviour<ContactProbe>("ContactProbe");
    Time::fixedDeltaTime = kDt;
    ContactProbe::journal = &journal;
  }
  // Members are destroyed in reverse order, the journal before the world. Without this reset, a
  // probe hearing an event while the world goes down would write to a dead vector.
  void TearDown() override { ContactProbe::journal = nullptr; }

  // The frame time equals the fixed step, so n frames are n physics steps as long as the time
  // scale is 1.
  void Steps(int n) { world.Step(n, kDt); }

  enum class Kind { Static, Dynamic, Kinematic };

  /// An object at `pos` with a box of `size`; a body unless static.
  GameObject* Box(const std::string& name, Vector3 pos, Vector3 size, Kind kind, bool trigger = false) {
    GameObject* o = world.Create(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<BoxCollider>();
    c->SetSize(size);
    c->SetIsTrigger(trigger);
    AddBody(o, kind);
    return o;
  }
  GameObject* Sphere(const std::string& name, Vector3 pos, float radius, Kind kind, bool trigger = false) {
    GameObject* o = world.Create(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<SphereCollider>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    AddBody(o, kind);
    return o;
  }
  GameObject* Capsule(const std::string& name, Vector3 pos, float radius, float height, Kind kind,
                      bool trigger = false) {
    GameObject* o = world.Create(name);
    o->transform().SetPosition(pos);
    auto* c = o->AddComponent<CapsuleCollider>();
    c->SetRadius(radius);
    c->SetHeight(height);
    c->SetIsTrigger(trigger);
    AddBody(o, kind);
    return o;
  }
  // A static object is a collider with no Rigidbody, hence the null result.
  static Rigidbody* AddBody(GameObject* o, Kind kind) {
    if (kind == Kind::Static) return nullptr;
    auto* rb = o->AddComponent<Rigidbody>();
    rb->SetIsKinematic(kind == Kind::Kinematic);
    return rb;
  }
  static ContactProbe* Listen(GameObject* o) { return o->AddComponent<ContactProbe>(); }

  /// Journal lines containing `fragment`.
  std::vector<std::string> Lines(const std::string& fragment) const {
    // This is a plain substring search. "A." finds what A heard and "(A)" what others heard about
    // it, but "@6" also matches "@60", so a step number is exact only in short runs.
    std::vector<std::string> out;
    for (const auto& l : journal)
      if (l.find(fragment) != std::string::npos) out.push_back(l);
    return out;
  }

  TestWorld world;
  std::vector<std::string> journal;
};

}  // namespace engine::test
