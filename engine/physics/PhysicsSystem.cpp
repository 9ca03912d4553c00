/*
 * Owns the physics world and advances it once per fixed step. Constructing the system also
 * registers Physics::Reset with Singletons, and Current() finds the system through the running
 * engine, or gives null without one.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Singletons.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

PhysicsSystem::PhysicsSystem() : world_(std::make_unique<physics_detail::PhysicsWorld>()) {
  Singletons::OnReset(&Physics::Reset);
}

// Defaulted here because unique_ptr needs the complete PhysicsWorld type to delete it.
PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSubsystem<PhysicsSystem>() : nullptr;
}

void PhysicsSystem::OnFixedStep(float fixedDeltaTime) {
  // Counted before stepping, so code run within Step already sees the new number.
  ++steps_;
  world_->Step(fixedDeltaTime);
}

}  // namespace engine
